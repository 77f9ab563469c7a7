// A tiny HTTP server on 127.0.0.1 for the client's tests: it binds port 0,
// serves one connection after another on its own thread, and behaves as the
// test asks (answers, never answers, floods). Each connection gets one answer.
#pragma once

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tolvarn::testing {

// The few socket calls that differ between Windows and the rest.
#ifdef _WIN32
using Socket = SOCKET;
inline constexpr int kNoSignal = 0;
inline void CloseSocket(Socket fd) { ::closesocket(fd); }
inline void ShutdownSocket(Socket fd) { ::shutdown(fd, SD_BOTH); }
inline bool SocketsReady() {
  static const bool ready = [] {
    WSADATA data;
    return WSAStartup(MAKEWORD(2, 2), &data) == 0;
  }();
  return ready;
}
inline bool Valid(Socket fd) { return fd != INVALID_SOCKET; }
#else
using Socket = int;
inline constexpr int kNoSignal = MSG_NOSIGNAL;
inline void CloseSocket(Socket fd) { ::close(fd); }
inline void ShutdownSocket(Socket fd) { ::shutdown(fd, SHUT_RDWR); }
inline bool SocketsReady() { return true; }
inline bool Valid(Socket fd) { return fd >= 0; }
#endif

class LocalServer {
 public:
  enum class Mode { kAnswer, kNeverAnswer, kFlood };

  LocalServer(Mode mode, std::string answer = {}) : mode_(mode), answer_(std::move(answer)) {
    SocketsReady();
    listen_fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    ::bind(listen_fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    ::listen(listen_fd_, 8);
    thread_ = std::thread([this] { Serve(); });
  }
  ~LocalServer() {
    stopping_ = true;
    ShutdownSocket(listen_fd_);  // wakes the accept
    CloseSocket(listen_fd_);
    thread_.join();
  }

  int port() const { return port_; }
  std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
  std::vector<std::string> requests() {
    std::lock_guard<std::mutex> lock(m_);
    return requests_;
  }
  uint64_t bytes_sent() const { return bytes_sent_; }
  // Blocks until a request has arrived.
  void WaitForRequest() {
    std::unique_lock<std::mutex> lock(m_);
    arrived_.wait(lock, [this] { return !requests_.empty(); });
  }

  // A port nothing listens on (it was bound and closed again).
  static int ClosedPort() {
    SocketsReady();
    Socket fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    CloseSocket(fd);
    return ntohs(addr.sin_port);
  }

 private:
  void Serve() {
    while (!stopping_) {
      Socket fd = ::accept(listen_fd_, nullptr, nullptr);
      if (!Valid(fd)) return;
      std::string request = ReadRequest(fd);
      {
        std::lock_guard<std::mutex> lock(m_);
        requests_.push_back(request.substr(0, request.find("\r\n")));
      }
      arrived_.notify_all();
      switch (mode_) {
        case Mode::kAnswer:
          Send(fd, answer_);
          break;
        case Mode::kNeverAnswer: {
          // Holds the line until the client gives up and closes it.
          char buf[256];
          while (::recv(fd, buf, sizeof buf, 0) > 0) {
          }
          break;
        }
        case Mode::kFlood: {
          // No length announced: only the client's own count can stop this.
          if (!Send(fd, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n")) break;
          std::string chunk(64 * 1024, 'x');
          while (Send(fd, chunk)) {
          }
          break;
        }
      }
      CloseSocket(fd);
    }
  }

  static std::string ReadRequest(Socket fd) {
    std::string request;
    char buf[1024];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
      auto n = ::recv(fd, buf, sizeof buf, 0);
      if (n <= 0) break;
      request.append(buf, static_cast<std::size_t>(n));
    }
    return request;
  }

  bool Send(Socket fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
      auto n = ::send(fd, bytes.data() + done, static_cast<int>(bytes.size() - done), kNoSignal);
      if (n <= 0) return false;
      done += static_cast<std::size_t>(n);
      bytes_sent_ += static_cast<uint64_t>(n);
    }
    return true;
  }

  Mode mode_;
  std::string answer_;
  Socket listen_fd_{};
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<uint64_t> bytes_sent_{0};
  std::mutex m_;
  std::condition_variable arrived_;
  std::vector<std::string> requests_;
  std::thread thread_;
};

// An HTTP/1.1 answer with its length and the given extra header lines.
inline std::string HttpAnswerText(std::string body, std::string status = "200 OK",
                                  std::string headers = {}) {
  return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n" + headers + "\r\n" + body;
}

}  // namespace tolvarn::testing
