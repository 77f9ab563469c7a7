// A tiny HTTP server on 127.0.0.1 for the client's tests: it binds port 0,
// serves one connection after another on its own thread, and behaves as the
// test asks (answers, never answers, floods). Each connection gets one answer.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tolvarn::testing {

class LocalServer {
 public:
  enum class Mode { kAnswer, kNeverAnswer, kFlood };

  LocalServer(Mode mode, std::string answer = {}) : mode_(mode), answer_(std::move(answer)) {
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
    ::shutdown(listen_fd_, SHUT_RDWR);  // wakes the accept
    ::close(listen_fd_);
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
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
  }

 private:
  void Serve() {
    while (!stopping_) {
      int fd = ::accept(listen_fd_, nullptr, nullptr);
      if (fd < 0) return;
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
      ::close(fd);
    }
  }

  static std::string ReadRequest(int fd) {
    std::string request;
    char buf[1024];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
      ssize_t n = ::recv(fd, buf, sizeof buf, 0);
      if (n <= 0) break;
      request.append(buf, static_cast<std::size_t>(n));
    }
    return request;
  }

  bool Send(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
      ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
      if (n <= 0) return false;
      done += static_cast<std::size_t>(n);
      bytes_sent_ += static_cast<uint64_t>(n);
    }
    return true;
  }

  Mode mode_;
  std::string answer_;
  int listen_fd_ = -1;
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
