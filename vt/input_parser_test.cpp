#include "vt/input_parser.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <utility>

#include "platform/names_test.h"
#include "tests/support/memory_machine.h"
#include "vt/input_parser_test.h"
#include "vt/key_strings.h"
#include "vt/latin1_test.h"

namespace ixen {
namespace {

// Events as text: keys by name (a letter with the eighth bit set as its character's key, a
// slash and the Alt key it stands for; a key joined to the ESC before it as ESC+ and the key,
// a slash and its Alt key, where it has one), mouse events as P/R/M with the cell,
// space-separated.
std::string Describe(InputParser& parser) {
  std::string text;
  while (const auto event = parser.Next()) {
    std::string item;
    if (event->kind == InputEvent::Kind::Key) {
      item = (event->afterEsc ? "ESC+" : "") + KeyText(event->key);
      if (event->metaKey != 0) item += "/" + KeyText(event->metaKey);
    } else {
      char mouse[32];
      std::snprintf(mouse, sizeof mouse, "%c%d,%d", "PRM"[static_cast<int>(event->mouse.action)],
                    event -> mouse.x, event->mouse.y);
      item = mouse;
    }
    text += (text.empty() ? "" : " ") + item;
  }
  return text;
}

std::chrono::milliseconds Ms(int milliseconds) {
  return std::chrono::milliseconds(milliseconds);
}

const InputParser::Text kUtf8 = InputParser::Text::Utf8();
const InputParser::Text kLatin1 = InputParser::Text::EightBit(Latin1());
// The C locale's: no byte above 7Fh is a character.
const InputParser::Text kNoCharacters = InputParser::Text::EightBit({});

// All bytes at once, then the input goes quiet.
std::string Parse(std::string_view bytes, const InputParser::Text& text) {
  InputParser parser({}, text);
  parser.Feed(bytes);
  Timeout(parser);
  return Describe(parser);
}

// One byte at a time, with no quiet moment before the end.
std::string ParseByteByByte(std::string_view bytes, const InputParser::Text& text) {
  InputParser parser({}, text);
  for (const char byte : bytes)
    parser.Feed(std::string_view(&byte, 1));
  Timeout(parser);
  return Describe(parser);
}

// In two pieces, split after `at` bytes, with no quiet moment between them.
std::string ParseSplit(std::string_view bytes, std::size_t at, const InputParser::Text& text) {
  InputParser parser({}, text);
  parser.Feed(bytes.substr(0, at));
  parser.Feed(bytes.substr(at));
  Timeout(parser);
  return Describe(parser);
}

struct Case {
  std::string_view bytes;
  std::string_view events;
};

void ExpectAll(std::initializer_list<Case> cases, const InputParser::Text& text = kUtf8) {
  for (const auto& [bytes, events] : cases) {
    const std::string shown = testing::PrintToString(std::string(bytes.substr(0, 60)));
    EXPECT_EQ(Parse(bytes, text), events) << shown;
    EXPECT_EQ(ParseByteByByte(bytes, text), events) << "byte by byte: " << shown;
    for (std::size_t at = 1; at < bytes.size(); ++at) {
      ASSERT_EQ(ParseSplit(bytes, at, text), events) << "split after " << at << ": " << shown;
    }
  }
}

TEST(InputParser, CharactersAndControls) {
  ExpectAll({
      {"a", "a"},
      {"A1 ~", "A 1 Space ~"},
      {"\r", "Enter"},
      {"\n", "Enter"},
      {"\x7f", "Backspace"},
      {"\b", "Backspace"},
      {"\t", "Tab"},
      {"\033", "ESC"},
      {"\033\033", "ESC ESC"},
      {"\x01\x13\x04\x06", "Ctrl+A Ctrl+S Ctrl+D Ctrl+F"},
      {"\x03\x1a\x1c\x11", "Ctrl+C Ctrl+Z key 2B1C Ctrl+Q"},  // Ctrl+C, Z, \ and Q are plain keys
      {"\xC3\xA9", "key 0082/Alt+I"},                         // é, or Alt+I (Meta+i)
      {"\xC3\xA0\xC3\xBB", "key 0085 key 0096"},              // à and û are no letters with Meta
      {"\xE2\x96\x91\xCE\xA9", "key 00B0 key 00EA"},          // light shade, omega
      {"\xE2\x82\xAC", "?"},                                  // the euro sign is not in CP437
      {"\xE2\x98\xBA\xE2\x8C\x82", "? ?"},                    // glyphs of control bytes are no keys
      {"\xD0\xBA\xE2\x84\xAA\xEF\xBC\x97", "? ? ?"},          // Cyrillic k, Kelvin, fullwidth 7
      {"\xC3x\xFF", "? x ?"},                                 // broken UTF-8 is typed as ?
      {"\xC3", "?"},
  });
}

// In an 8-bit charset without characters above 7Fh, every byte there that is no letter with
// Meta is typed as ?.
TEST(InputParser, EightBitTextWithNoCharactersTypesTheBytesThatAreNoLetterWithMetaAsUnknown) {
  ExpectAll(
      {
          {"a\xA9\xE0"
           "b",
           "a ? ? b"},
          {"\x80\x96\x91\xC0\xDB\xFB"
           "1",
           "? ? ? 1"},  // the 8-bit controls are dropped
          {"\xB0\xFF", "? ?"},
          {"\xC1\xFA", "key 0000/Alt+A key 0000/Alt+Z"},  // Meta+A and Meta+z: Alt+A, Alt+Z
          {"\033\xC3\xA9x", "ESC+? ? x"},                 // Alt with a byte above 7Fh has no code
          {"\033[200~\xC3\xA9z\033[201~", "? ? z"},
          {"\033OP\033[<0;5;3M", "F1 P4,2"},
      },
      kNoCharacters);
}

// The C and POSIX locales: what is UTF-8 is read as UTF-8, as terminals send it whatever the
// locale; the other bytes are 8-bit text without characters, where a byte that may start
// a UTF-8 character is no letter with Meta.
TEST(InputParser, TextIsUtf8WhereItIsUtf8AndEightBitElse) {
  ExpectAll(
      {
          {"10 \xC2\xB5H", "1 0 Space key 00E6 H"},  // 10 µH
          {"\xCE\xA9\xC3\xA9", "key 00EA key 0082/Alt+I"},
          {"\xD0\xBA\xE2\x84\xAA\xE2\x82\xAC", "? ? ?"},  // Cyrillic k, Kelvin, euro
          {"\xC1\xFA\xF5", "key 0000/Alt+A key 0000/Alt+Z key 0000/Alt+U"},
          {"\xE1x\xC3(", "? x ? ("},  // no UTF-8, and lead bytes: no Alt+A, no Alt+C
          {"\xB5", "?"},
          {"\xC3", "?"},
          {"\x9B"
           "A\xC2\x9B"
           "B",
           "Up Down"},
          {"\x9D"
           "11;rgb:0/0/0\x9Cx",
           "x"},
          {"\033\xC2\xB5", "ESC+key 00E6"},
      },
      InputParser::Text::Utf8ElseEightBit());
}

// In an 8-bit locale the bytes from A0h up are the characters of its charset, typed where
// CP437 has them; the letters among them still come with the Alt key of Meta.
TEST(InputParser, EightBitTextIsReadInItsCharset) {
  ExpectAll(
      {
          {"a\xA9\xE0"
           "b",
           "a ? key 0085 b"},  // © is not in CP437, à is
          {"\x80\x96\x91\xC0\xDB\xFB"
           "1",
           "? ? key 0096 1"},  // 8-bit controls; À and Û are not in CP437, û is
          {"\xB0\xB5\xFF", "key 00F8 key 00E6 key 0098"},  // ° µ ÿ
          {"\xC1\xFA", "?/Alt+A key 00A3/Alt+Z"},          // Á and ú, or Meta+A and Meta+z
          {"\033\xE9x", "ESC+key 0082 x"},                 // Alt+é has no code
          {"\033[200~\xB5\xE9z\033[201~", "key 00E6 key 0082 z"},  // pasted: never Alt
          {"\033OP\033[<0;5;3M", "F1 P4,2"},
      },
      kLatin1);
  // The charset decides: at D9h and ECh ISO-8859-7 has capital omega and mu, and at B5h none.
  EightBitCharset greek{};
  greek[0xD9 - kFirstEightBitCharacter] = U'\u03A9';
  greek[0xEC - kFirstEightBitCharacter] = U'\u03BC';
  ExpectAll({{"\xD9\xEC\xB5", "key 00EA/Alt+Y key 00E6/Alt+L ?"}},
            InputParser::Text::EightBit(greek));
}

TEST(InputParser, CursorAndFunctionKeysOfEachTerminalFamily) {
  ExpectAll({
      {"\033[A\033[B\033[C\033[D", "Up Down Right Left"},
      {"\033OA\033OB\033OC\033OD", "Up Down Right Left"},
      {"\033[H\033OH\033[1~\033[7~", "Home Home Home Home"},
      {"\033[F\033OF\033[4~\033[8~", "End End End End"},
      {"\033OP\033OQ\033OR\033OS", "F1 F2 F3 F4"},
      {"\033[15~\033[17~\033[18~\033[19~\033[20~\033[21~", "F5 F6 F7 F8 F9 F10"},
      {"\033[11~\033[12~\033[13~\033[14~", "F1 F2 F3 F4"},
      {"\033[[A\033[[B\033[[C\033[[D\033[[E", "F1 F2 F3 F4 F5"},
  });
}

// A cursor or function key with modifiers carries them as a parameter, m - 1 being their
// bits (1 Shift, 2 Alt, 4 Ctrl, 8 Meta): CSI 1 ; m X for the keys of CSI X and SS3 X, and
// CSI n ; m ~ for those of CSI n ~, in each terminal family's forms.
TEST(InputParser, ModifiedKeysAreReadByTheirModifierParameter) {
  ExpectAll({
      {"\033[1;2P\033[1;2Q\033[1;2R\033[1;2S", "key 5400 key 5500 key 5600 key 5700"},
      {"\033[15;5~\033[17;5~\033[21;5~", "key 6200 key 6300 key 6700"},  // Ctrl+F5 F6 F10
      {"\033[11;3~\033[14;3~\033[21;3~", "key 6800 key 6B00 key 7100"},  // Alt+F1 F4 F10
      {"\033[1;5A\033[1;5B\033[1;5C\033[1;5D", "key 8D00 key 9100 key 7400 key 7300"},
      {"\033[1;3H\033[1;3F\033[1;5H\033[7;5~", "key 9700 key 9F00 key 7700 key 7700"},
      {"\033[1;2A\033[1;1B\033[4;2~", "Up Down End"},            // Shift leaves cursor keys be
      {"\033[1;9A\033[1;8P", "key 9800 key 6800"},               // Meta is Alt; Alt counts first
      {"\033[1;5E\033[2;5~\033[1;17A\033[1;0A\033[1;5:1A", ""},  // no such keys
      {"\033[2;5A\033[3;5~\033[1;5;5A\033[;5A", ""},
      {"\033[1;5Ax", "key 8D00 x"},
  });
}

// Another program may leave the keypad in application mode: its keys still type digits,
// point, signs and Enter.
TEST(InputParser, KeypadInApplicationModeTypesWhatItsKeysShow) {
  ExpectAll({
      {"\033Op\033Oq\033Or\033Os\033Ot", "0 1 2 3 4"},
      {"\033Ou\033Ov\033Ow\033Ox\033Oy", "5 6 7 8 9"},
      {"\033On\033Om\033Ok\033OM", ". - + Enter"},
      {"\033Oj\033Oo\033Ol", "* / ,"},
  });
}

// The 8-bit CSI, 9Bh (U+009B in UTF-8), starts the same sequences as ESC [.
TEST(InputParser, EightBitCsiIsDecodedAsEscBracket) {
  for (const auto& text : {kLatin1, kUtf8}) {
    const std::string csi = text.utf8 ? "\xC2\x9B" : "\x9B";
    ExpectAll(
        {
            {"4" + csi + "15~", "4 F5"},
            {csi + "A" + csi + "21~" + csi + "[A", "Up F10 F1"},
            {csi + "<0;5;3M" + csi + "M !!", "P4,2 P0,0"},
            {csi + "1;5A" + csi + "99~x", "key 8D00 x"},
            {csi + "200~a" + csi + "A" + csi + "201~", "a"},
            {"\033" + csi + "B", "Down"},  // an 8-bit control cancels the ESC before it
            {csi + "12", ""},
            {csi, ""},
        },
        text);
  }
}

TEST(InputParser, AltLetters) {
  ExpectAll({
      {"\033o", "ESC+o/Alt+O"},
      {"\033O", "ESC+O/Alt+O"},  // Alt+Shift+O, when nothing follows
      {"\033x\033M", "ESC+x/Alt+X ESC+M/Alt+M"},
      {"\0331\0330", "ESC+1/Alt+1 ESC+0/Alt+0"},
      {"\033o\033[A", "ESC+o/Alt+O Up"},
      {"\033.\033-\033 ", "ESC+./key 3400 ESC+-/key 8200 ESC+Space/key 3900"},
      {"\033!\033\x7f\033\r", "ESC+!/Alt+1 ESC+Backspace ESC+Enter"},  // no Alt code
      {"\033\xC3\xA9", "ESC+key 0082"},                                // Alt+é neither
  });
}

TEST(InputParser, UnknownSequencesAreSwallowedWhole) {
  ExpectAll({
      {"\033[99~x", "x"},    // unknown key, then x
      {"\033[I\033[O", ""},  // focus reports
      {"\033OZ", ""},
      {"\033[[Z", ""},
      {"\033[", ""},
      {"\033[12", ""},           // cut short
      {"\033[5\x01", "Ctrl+A"},  // a control byte ends a broken sequence and still counts
      {"\033[201~", ""},         // paste end without a paste
  });
  // Longer than any key or report: dropped up to its final byte, however it arrives.
  const std::string digits(kMostSequenceBytes + 50, '1');
  ExpectAll({
      {"\033[" + digits + "~z", "z"},
      {"\033[" + digits + "\rz", "Enter z"},
      {"\033[" + digits +
           "\xC2\x9B"
           "A",
       "Up"},
      {"\033[" + digits.substr(0, kMostSequenceBytes - 3) + "Ax", "x"},
  });
}

// An escape sequence that never ends is dropped as it comes: the time it takes grows with its
// length, never with its square (a parser that scans it from the front again on every read
// takes seconds here).
TEST(InputParser, AnEndlessControlSequenceIsDroppedAsItComes) {
  InputParser parser;
  const std::string read(4096, '7');
  const std::clock_t start = std::clock();
  parser.Feed("\033[");
  for (int i = 0; i < 2048; ++i)  // 8 MB
    parser.Feed(read);
  const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
  EXPECT_LT(seconds, 1.0);
  EXPECT_EQ(parser.Deadline(), Ms(40));
  parser.Feed("\r");
  EXPECT_EQ(Describe(parser), "Enter");
}

TEST(InputParser, MouseReports) {
  ExpectAll({
      {"\033[<0;5;3M", "P4,2"},
      {"\033[<0;5;3m", "R4,2"},
      {"\033[<32;6;3M", "M5,2"},
      {"\033[<16;1;1M", "P0,0"},  // with Ctrl held
      {"\033[<0;300;100M", "P299,99"},
      {"\033[<0;5;3Mq", "P4,2 q"},
      {"\033[<2;5;3M\033[<1;5;3M\033[<34;5;3M", ""},     // other buttons
      {"\033[<64;5;3M\033[<65;5;3M\033[<128;5;3M", ""},  // wheel and extra buttons
      {"\033[<0;0;3M", ""},
      {"\033[<0;5M\033[<0;5;3;4M\033[<0;;3M\033[<0;9999999;3M", ""},
      {"\033[M !!", "P0,0"},  // the old form: bytes offset by 32
      {"\033[M#%&", "R4,5"},
      {"\033[M@%&", "M4,5"},
      {"\033[M\"%&", ""},
  });
}

TEST(InputParser, PastedTextIsTypedAndNeverActsAsKeys) {
  ExpectAll({
      {"\033[200~ab\033[201~", "a b"},
      {"\033[200~a\r\nb\nc\rd\033[201~", "a Enter b Enter c Enter d"},
      {"\033[200~\033OP\033[15~\033[<0;5;3Mx\033[201~", "x"},
      {"\033[200~\033x\033\033[201~", ""},
      {"\033[200~\t\x01\x7f\b\xC3\xA9\033[201~", "key 0082"},  // é, never as Alt+I
      {"\033[200~a\033[201~\033OP", "a F1"},
      {"\033[200~a\033]2;x\a\033[<0;5;3Mb\033[201~", "a b"},
  });
}

// A key or a mouse report that the input goes quiet after was not pasted: it ends a paste
// whose end mark never came, and acts.
TEST(InputParser, AKeyAtTheEndOfTheInputEndsAnUnfinishedPaste) {
  ExpectAll({
      {"\033[200~a\033OP", "a F1"},
      {"\033[200~a\033[<0;5;3M", "a P4,2"},
      {"\033[200~a\033OP\033[B", "a Down"},
      {"\033[200~a\033[1;5E", "a"},  // no key: the paste stays open
      {"\033[200~a\033[1;5A", "a key 8D00"},
      {"\033[200~a\033[20", "a"},
  });
}

TEST(InputParser, OnlyAnUnfinishedEscapeWaitsForTheTimeout) {
  InputParser parser;
  parser.Feed("\033");
  EXPECT_TRUE(Waiting(parser));
  EXPECT_EQ(Describe(parser), "");
  parser.Feed("[1");
  EXPECT_TRUE(Waiting(parser));
  parser.Feed("5~");
  EXPECT_FALSE(Waiting(parser));
  EXPECT_EQ(Describe(parser), "F5");

  parser.Feed("\xC3");  // the rest of a character comes without a timeout
  EXPECT_FALSE(Waiting(parser));
  parser.Feed("\xA9");
  EXPECT_EQ(Describe(parser), "key 0082/Alt+I");

  parser.Feed("\033[200~x\033[20");  // a paste waits for its end mark, or the quiet
  EXPECT_TRUE(Waiting(parser));
  parser.Feed("1~\033");
  EXPECT_TRUE(Waiting(parser));
  Timeout(parser);
  EXPECT_FALSE(Waiting(parser));
  EXPECT_EQ(Describe(parser), "x ESC");
}

// Answers to queries and other string sequences never become keys, terminated or not.
TEST(InputParser, StringSequencesAreSwallowedWhole) {
  ExpectAll({
      {"\033]11;rgb:0000/0000/0000\033\\x", "x"},  // OSC, the colour answer
      {"\033]0;title\ax", "x"},                    // OSC ended by BEL
      {"\033P+q544e\033\\x", "x"},                 // DCS
      {"\033P1$r0m\ax", "x"},
      {"\033Xany text\033\\x", "x"},                // SOS
      {"\033_Gi=31;OK\033\\x", "x"},                // APC
      {"\033^private\033\\x", "x"},                 // PM
      {"\033]2;\xE2\x94\x9C\xC3\xA9\033\\x", "x"},  // UTF-8 in the body
      {"\xC2\x9D"
       "11;rgb:0/0/0\xC2\x9Cx",
       "x"},  // the 8-bit controls as UTF-8
      {"\xC2\x90+q\033\\x\xC2\x98q\ax\xC2\x9Eq\axa", "x x x a"},
      {"\033]11;rgb:0000", ""},  // never ended
      {"\033P+q54", ""},
      {"\033_Gi=1\033", ""},
      {"\033]11;rgb\033OPx", "F1 x"},  // another sequence cuts it short
      {"\033\xC2\x9D"
       "11;rgb\ax",
       "x"},
      {"\033Pq\033[A", "Up"},
      {"\033]\033\033", "ESC ESC"},
      {"\033P", "ESC+P/Alt+P"},  // Alt with these keys when nothing follows
      {"\033X", "ESC+X/Alt+X"},
      {"\033]", "ESC+]/key 1B00"},
      {"\033^", "ESC+^/Alt+6"},
      {"\033]\033^\033_", "ESC+_/key 8200"},
  });
}

// However long, a string's body is dropped as it comes, and nothing of it is typed.
TEST(InputParser, StringSequencesOfAnyLengthAreSwallowed) {
  for (const std::size_t length : {4095, 4096, 4097, 100000}) {
    const std::string bytes = "\033]" + std::string(length - 1, ';') + "5\033\\x";
    EXPECT_EQ(Parse(bytes, kUtf8), "x") << length;
    InputParser parser;
    for (std::size_t at = 0; at < bytes.size(); at += 4096)
      parser.Feed(std::string_view(bytes).substr(at, 4096));
    EXPECT_EQ(Describe(parser), "x") << length << " in reads of 4096 bytes";
  }
}

TEST(InputParser, StringSequencesInEightBitControls) {
  ExpectAll(
      {
          {"\x9D"
           "11;rgb:0/0/0\x9Cx",
           "x"},
          {"\x90+q\033\\x\x98\xC3\xA9\ax\x9Eq\x9Cx\x9F"
           "G\x9C"
           "a",
           "x x x a"},
          {"\x9D"
           "11;rgb\033OP",
           "F1"},
          {"\x90"
           "1$r",
           ""},
          {"\033]11;\x9Cx", "x"},
      },
      kLatin1);
}

// The bytes, then the input quiet for `idle`, then the bytes after, with no quiet after them.
struct Timed {
  std::chrono::milliseconds escapeWait;
  std::string before;
  int idle;
  std::string_view after;
  std::string_view events;
};

TEST(InputParser, WhatIsUnfinishedIsDecidedByTheQuietTime) {
  const Timed kCases[] = {
      // A lone ESC is the Esc key after 40 ms, or the wait ESCDELAY asks for.
      {kDefaultEscapeWait, "\033", 39, "", ""},
      {kDefaultEscapeWait, "\033", 40, "", "ESC"},
      {kDefaultEscapeWait, "\033", 41, "", "ESC"},
      {kDefaultEscapeWait, "\033", 39, "[A", "Up"},
      {kDefaultEscapeWait, "\033", 40, "[A", "ESC [ A"},
      {kDefaultEscapeWait, "\033[1", 39, "5~", "F5"},
      {kDefaultEscapeWait, "\033O", 40, "P", "ESC+O/Alt+O P"},
      {Ms(1500), "\033", 1499, "OP", "F1"},
      {Ms(1500), "\033", 1500, "", "ESC"},
      {Ms(0), "\033", 0, "", "ESC"},
      // An open paste ends after 300 ms of quiet, or the escape wait when that is longer.
      {kDefaultEscapeWait, "\033[200~ab", 299, "\033OPc", "a b c"},
      {kDefaultEscapeWait, "\033[200~ab", 300, "\033OPc", "a b F1 c"},
      {kDefaultEscapeWait, "\033[200~ab\033[20", 300, "1~", "a b 1 ~"},
      {Ms(1500), "\033[200~a", 1499, "\033OP", "a"},
      {Ms(1500), "\033[200~a", 1500, "\033OP", "a F1"},
      // A key or a mouse report after which the input goes quiet ends an unfinished paste.
      {kDefaultEscapeWait, "\033[200~ab\033OP", 39, "c", "a b c"},
      {kDefaultEscapeWait, "\033[200~ab\033OP", 40, "c", "a b F1 c"},
      {kDefaultEscapeWait, "\033[200~a\033[<0;5;3M", 40, "\033[<0;5;3m", "a P4,2 R4,2"},
      // An unfinished string sequence is dropped after a second of quiet.
      {kDefaultEscapeWait, "\033]11;rgb", 999, "x\a", ""},
      {kDefaultEscapeWait, "\033]11;rgb", 1000, "x", "x"},
      {kDefaultEscapeWait, "\033]11;rgb\033", 999, "\\x", "x"},
      {kDefaultEscapeWait, "\033]11;rgb\033", 1000, "x", "x"},
      {Ms(1500), "\033]11;rgb", 1499, "x\a", ""},
      // OSC, PM, APC, DCS and SOS start when the next byte comes within the escape wait;
      // alone, they are Alt with ], ^, _, P and X, and the keys after them act.
      {kDefaultEscapeWait, "\033]", 39, "11;rgb\ax", "x"},
      {kDefaultEscapeWait, "\033_", 39, "Gi=31;OK\033\\x", "x"},
      {kDefaultEscapeWait, "\033^", 39, "q\ax", "x"},
      {kDefaultEscapeWait, "\033P", 39, "x\033\\", ""},
      {kDefaultEscapeWait, "\033]", 40, "29\r", "ESC+]/key 1B00 2 9 Enter"},
      {kDefaultEscapeWait, "\033_", 40, "x", "ESC+_/key 8200 x"},
      {kDefaultEscapeWait, "\033^", 40, "\033OP", "ESC+^/Alt+6 F1"},
      {kDefaultEscapeWait, "\033P", 40, "x", "ESC+P/Alt+P x"},
      // The rest of a control sequence too long to keep is dropped until the escape wait.
      {kDefaultEscapeWait, "\033[" + std::string(kMostSequenceBytes, '1'), 39, "2~x", "x"},
      {kDefaultEscapeWait, "\033[" + std::string(kMostSequenceBytes, '1'), 40, "2", "2"},
  };
  for (const Timed& c : kCases) {
    InputParser parser({}, kUtf8, c.escapeWait);
    parser.Feed(c.before);
    parser.Quiet(Ms(c.idle));
    parser.Feed(c.after);
    EXPECT_EQ(Describe(parser), c.events)
        << testing::PrintToString(std::string(c.before)) << " quiet " << c.idle << " ms, wait "
        << c.escapeWait.count() << " ms";
  }
}

TEST(InputParser, TheDeadlineIsTheQuietTimeThatDecidesSomething) {
  InputParser parser;
  EXPECT_EQ(parser.Deadline(), std::nullopt);
  parser.Feed("\033");
  EXPECT_EQ(parser.Deadline(), Ms(40));
  parser.Feed("[200~a");
  EXPECT_EQ(parser.Deadline(), Ms(300));
  parser.Feed("\033[201~");
  EXPECT_EQ(parser.Deadline(), std::nullopt);
  parser.Feed("\033]11");
  EXPECT_EQ(parser.Deadline(), Ms(1000));
  parser.Feed("\a\xC3");
  EXPECT_EQ(parser.Deadline(), std::nullopt);
  parser.Feed("\xA9\033[200~a\033OP");  // a key that may end the paste
  EXPECT_EQ(parser.Deadline(), Ms(40));
  parser.Feed("b");
  EXPECT_EQ(parser.Deadline(), Ms(300));
  parser.Feed("\033[201~\033[" + std::string(kMostSequenceBytes, '1'));
  EXPECT_EQ(parser.Deadline(), Ms(40));
}

TEST(InputParser, EscDelayGivesTheEscapeWaitInMilliseconds) {
  const struct {
    const char* value;
    int milliseconds;
  } kCases[] = {
      {nullptr, 40}, {"", 40},   {"0", 0},    {"25", 25},  {"1500", 1500}, {"10000", 10000},
      {"10001", 40}, {"-1", 40}, {"abc", 40}, {"12x", 40}, {" 5", 40},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(EscapeWaitFor(c.value), Ms(c.milliseconds)) << (c.value ? c.value : "unset");
  }
}

TEST(InputParser, TheTerminalsOwnKeyStringsComeFirst) {
  InputParser parser({{"\033[25~", kKeyF9}, {"\033OP", kKeyF5}, {"x", kKeyF2}, {"\033", kKeyF3}});
  parser.Feed("\033[25~\033OP\033[15~x\033");
  Timeout(parser);
  EXPECT_EQ(Describe(parser), "F9 F5 F5 x ESC");

  // A key string with the 8-bit CSI matches either form of it.
  InputParser eightBit({{"\x9B"
                         "26~",
                         kKeyF8}},
                       kLatin1);
  eightBit.Feed(
      "\x9B"
      "26~\033[26~");
  EXPECT_EQ(Describe(eightBit), "F8 F8");
}

// The bytes through the parser into the machine, read back as the run loop reads them or as
// a line input does, up to an F10 pushed after them.
std::string ReadBack(std::string_view bytes, const InputParser::Text& text, bool lineInput) {
  InputParser parser({}, text);
  parser.Feed(bytes);
  Timeout(parser);
  MemoryMachine machine;
  while (const auto event = parser.Next())
    machine.PushEvent(*event);
  machine.PushKey(kKeyF10);
  std::string keys;
  for (;;) {
    const KeyCode key = lineInput ? machine.NextKey() : machine.NextEvent().key;
    if (key == kKeyF10) return keys;
    keys += (keys.empty() ? "" : " ") + KeyText(key);
  }
}

// Where Meta sets the eighth bit (xterm and mlterm by default), Alt+O arrives as U+00EF, or
// as the byte EFh in an 8-bit locale. For the run loop each hot letter's four forms are
// its Alt key; a line input takes each as the character it is, where CP437 has it (else as
// ?), in UTF-8 as in ISO-8859-1, and drops the bytes where the charset has no characters.
TEST(InputParser, LettersWithTheEighthBitSetAreAltLettersOutsideALineInput) {
  const struct {
    std::string_view utf8Lower, utf8Upper, byteLower, byteUpper;
    std::string_view altKey;
    std::string_view typedLower, typedUpper;
  } kRows[] = {
      {"\xC3\xA1", "\xC3\x81", "\xE1", "\xC1", "Alt+A", "key 00A0", "?"},         // a: á Á
      {"\xC3\xA3", "\xC3\x83", "\xE3", "\xC3", "Alt+C", "?", "?"},                // c: ã Ã
      {"\xC3\xA5", "\xC3\x85", "\xE5", "\xC5", "Alt+E", "key 0086", "key 008F"},  // e: å Å
      {"\xC3\xA9", "\xC3\x89", "\xE9", "\xC9", "Alt+I", "key 0082", "key 0090"},  // i: é É
      {"\xC3\xAB", "\xC3\x8B", "\xEB", "\xCB", "Alt+K", "key 0089", "?"},         // k: ë Ë
      {"\xC3\xAF", "\xC3\x8F", "\xEF", "\xCF", "Alt+O", "key 008B", "?"},         // o: ï Ï
      {"\xC3\xB0", "\xC3\x90", "\xF0", "\xD0", "Alt+P", "?", "?"},                // p: ð Ð
      {"\xC3\xB1", "\xC3\x91", "\xF1", "\xD1", "Alt+Q", "key 00A4", "key 00A5"},  // q: ñ Ñ
      {"\xC3\xB2", "\xC3\x92", "\xF2", "\xD2", "Alt+R", "key 0095", "?"},         // r: ò Ò
      {"\xC3\xB6", "\xC3\x96", "\xF6", "\xD6", "Alt+V", "key 0094", "key 0099"},  // v: ö Ö
      {"\xC3\xB7", "\xC3\x97", "\xF7", "\xD7", "Alt+W", "key 00F6", "?"},         // w: ÷ ×
  };
  for (const auto& row : kRows) {
    const std::string shown = testing::PrintToString(std::string(row.utf8Lower));
    const struct {
      std::string_view bytes;
      const InputParser::Text& text;
      std::string_view typed;
    } kForms[] = {{row.utf8Lower, kUtf8, row.typedLower},
                  {row.utf8Upper, kUtf8, row.typedUpper},
                  {row.byteLower, kLatin1, row.typedLower},
                  {row.byteUpper, kLatin1, row.typedUpper}};
    for (const auto& form : kForms) {
      const std::string_view kind = form.text.utf8 ? "UTF-8 " : "ISO-8859-1 ";
      EXPECT_EQ(ReadBack(form.bytes, form.text, false), row.altKey) << kind << shown;
      EXPECT_EQ(ReadBack(form.bytes, form.text, true), form.typed) << kind << shown;
    }
    const std::string bytes = std::string(row.byteLower) + std::string(row.byteUpper);
    EXPECT_EQ(ReadBack(bytes, kNoCharacters, false),
              std::string(row.altKey) + " " + std::string(row.altKey))
        << shown;
    EXPECT_EQ(ReadBack(bytes, kNoCharacters, true), "") << shown;
  }
  // Next to the letters: characters that stay what they are everywhere.
  EXPECT_EQ(ReadBack("\xC3\xA0\xC3\xBB\xC3\x80", kUtf8, false), "key 0085 key 0096 ?");  // à û À
  EXPECT_EQ(ReadBack("\xE0\xFB\xC0", kLatin1, false), "key 0085 key 0096 ?");
  EXPECT_EQ(ReadBack("\xE0\xFB\xC0", kNoCharacters, false), "? ? ?");
}

// ESC joined to a key, as Alt+key arrives and as tmux, GNU screen or a fast typist send Esc
// and a key: a line input, where no Alt key means anything, reads Esc and the key; the run
// loop reads the Alt key, or Esc and the key where Alt with it has no code.
TEST(InputParser, EscJoinedToAKeyIsEscThenTheKeyInALineInputAndTheAltKeyOutside) {
  const struct {
    std::string_view bytes;
    std::string_view lineInput;
    std::string_view runLoop;
  } kCases[] = {
      {"29\0333", "2 9 ESC 3", "2 9 Alt+3"},
      {"\033a\033V", "ESC a ESC V", "Alt+A Alt+V"},
      {"\033.\033-", "ESC . ESC -", "key 3400 key 8200"},
      {"\033\r\033\x7f\033\x01", "ESC Enter ESC Backspace ESC Ctrl+A",
       "ESC Enter ESC Backspace ESC Ctrl+A"},
      {"\033\xC2\xB5\033\xE2\x82\xAC", "ESC key 00E6 ESC ?", "ESC key 00E6 ESC ?"},  // µ €
      {"\033]", "ESC ]", "key 1B00"},                                                // alone: Alt+]
      {"\033\033OP\033\033[B", "ESC F1 ESC Down", "ESC F1 ESC Down"},
  };
  for (const auto& c : kCases) {
    const std::string shown = testing::PrintToString(std::string(c.bytes));
    EXPECT_EQ(ReadBack(c.bytes, kUtf8, true), c.lineInput) << shown;
    EXPECT_EQ(ReadBack(c.bytes, kUtf8, false), c.runLoop) << shown;
  }
}

}  // namespace
}  // namespace ixen
