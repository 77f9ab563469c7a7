// The skin's sheet as Qt gets it: comments and blanks go, quoted texts stay as
// they are, and the words of the sheet are the same.
#include "shell/skin.h"

#include <QtTest>

using namespace tolvarn;

// QtTest runs the test slot once for each row its _data slot adds; the two are paired by name and
// the _data suffix.
class SkinTest : public QObject {
  Q_OBJECT

 private slots:
  void SheetIsCompactedWithoutChangingItsWords_data();
  void SheetIsCompactedWithoutChangingItsWords();
};

void SkinTest::SheetIsCompactedWithoutChangingItsWords_data() {
  QTest::addColumn<QString>("sheet");
  QTest::addColumn<QString>("compact");
  QTest::newRow("blanks between words") << "QLabel  QPushButton\t\n{ a : b ; }"
                                        << "QLabel QPushButton{a : b;}";
  // Blanks go only where a mark already separates the words: "margin: 1px 2px ;" loses the one
  // before the semicolon but keeps the one between the two values, and the one after the colon
  // stays too.
  QTest::newRow("none beside braces, semicolons, commas")
      << "A , B {\n  color: red ;\n  margin: 1px 2px ;\n}\n"
      << "A,B{color: red;margin: 1px 2px;}";
  // The comment between A and B leaves one blank, or the two names would join into AB; the ones at
  // the start and inside the braces leave nothing.
  QTest::newRow("comments count as blanks") << "/* a */A/* b */B { /* c */ }"
                                            << "A B{}";
  QTest::newRow("an open comment runs to the end") << "A { x: y; } /* never closed"
                                                   << "A{x: y;}";
  QTest::newRow("quotes keep their blanks and comment marks")
      << "A { font-family: \"Micro  Hei\"; image: url('a /* b */.png') ; }"
      << "A{font-family: \"Micro  Hei\";image: url('a /* b */.png');}";
  QTest::newRow("an open quote keeps the rest") << "A { x: \"a  b"
                                                << "A{x: \"a  b";
  // U+3000, U+00A0 and U+2009 each become one plain blank, and U+2028 after the colon does as
  // well.
  QTest::newRow("other spaces are blanks too")
      << QString::fromUtf8("A\u3000B\u00a0C\u2009D { x:\u2028y; }") << "A B C D{x: y;}";
  QTest::newRow("text beyond ASCII stays")
      << QString::fromUtf8("A[text=\"中 文\"]  { }") << QString::fromUtf8("A[text=\"中 文\"]{}");
  QTest::newRow("nothing") << ""
                           << "";
}

void SkinTest::SheetIsCompactedWithoutChangingItsWords() {
  QFETCH(QString, sheet);
  QFETCH(QString, compact);
  // The view passed below points into these bytes, so they need a name that lives past the call.
  const QByteArray bytes = sheet.toUtf8();
  QCOMPARE(CompactSheet(std::string_view(bytes.constData(), bytes.size())), compact);
}

QTEST_MAIN(SkinTest)
#include "skin_test.moc"
