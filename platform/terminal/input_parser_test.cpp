#include "platform/terminal/input_parser.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "platform/names_test.h"

namespace ixen {
namespace {

// Events as text: keys by name, mouse events as P/R/M with the cell, space-separated.
std::string Describe(InputParser& parser) {
  std::string text;
  while (const auto event = parser.Next()) {
    char item[32];
    if (event->kind == InputEvent::Kind::Key) {
      std::snprintf(item, sizeof item, "%s", KeyText(event->key).c_str());
    } else {
      std::snprintf(item, sizeof item, "%c%d,%d", "PRM"[static_cast<int>(event->mouse.action)],
                    event -> mouse.x, event->mouse.y);
    }
    text += (text.empty() ? "" : " ") + std::string(item);
  }
  return text;
}

// All bytes at once, then the input goes quiet.
std::string Parse(std::string_view bytes, InputParser::Text text) {
  InputParser parser({}, text);
  parser.Feed(bytes);
  parser.Timeout();
  return Describe(parser);
}

// One byte at a time, with no quiet moment before the end.
std::string ParseByteByByte(std::string_view bytes, InputParser::Text text) {
  InputParser parser({}, text);
  for (const char byte : bytes)
    parser.Feed(std::string_view(&byte, 1));
  parser.Timeout();
  return Describe(parser);
}

// In two pieces, split after `at` bytes, with no quiet moment between them.
std::string ParseSplit(std::string_view bytes, std::size_t at, InputParser::Text text) {
  InputParser parser({}, text);
  parser.Feed(bytes.substr(0, at));
  parser.Feed(bytes.substr(at));
  parser.Timeout();
  return Describe(parser);
}

struct Case {
  std::string_view bytes;
  std::string_view events;
};

void ExpectAll(std::initializer_list<Case> cases,
               InputParser::Text text = InputParser::Text::Utf8) {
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
      {"\xC3\xA9", "key 0082"},                               // é
      {"\xE2\x96\x91\xCE\xA9", "key 00B0 key 00EA"},          // light shade, omega
      {"\xE2\x82\xAC", ""},                                   // the euro sign is not in CP437
      {"\xE2\x98\xBA\xE2\x8C\x82", ""},                       // glyphs of control bytes are no keys
      {"\xC3x\xFF", "x"},                                     // broken UTF-8 is dropped
      {"\xC3", ""},
  });
}

TEST(InputParser, AsciiTextDropsEveryByteAbove7F) {
  ExpectAll(
      {
          {"a\xC3\xA9"
           "b",
           "a b"},
          {"\xE2\x96\x91\xCE\xA9"
           "1",
           "1"},
          {"\xB0\xFF", ""},
          {"\033\xC3\xA9x", "x"},  // Alt with a byte above 7Fh has no code
          {"\033[200~\xC3\xA9z\033[201~", "z"},
          {"\033OP\033[<0;5;3M", "F1 P4,2"},
      },
      InputParser::Text::Ascii);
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

TEST(InputParser, AltLetters) {
  ExpectAll({
      {"\033o", "Alt+O"},
      {"\033O", "Alt+O"},  // Alt+Shift+O, when nothing follows
      {"\033x\033M", "Alt+X Alt+M"},
      {"\0331\0330", "Alt+1 Alt+0"},
      {"\033o\033[A", "Alt+O Up"},
  });
}

TEST(InputParser, UnknownSequencesAreSwallowedWhole) {
  ExpectAll({
      {"\033[1;5A", ""},     // Ctrl+Up
      {"\033[1;2P", ""},     // Shift+F1
      {"\033[99~x", "x"},    // unknown key, then x
      {"\033[I\033[O", ""},  // focus reports
      {"\033Ox", ""},
      {"\033[[Z", ""},
      {"\033[", ""},
      {"\033[12", ""},           // cut short
      {"\033[5\x01", "Ctrl+A"},  // a control byte ends a broken sequence and still counts
      {"\033!\033\x7f", ""},     // Alt with keys that have no code
      {"\033\xC3\xA9", ""},      // Alt+é
      {"\033[201~", ""},         // paste end without a paste
  });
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
      {"\033[200~\t\x01\x7f\b\xC3\xA9\033[201~", "key 0082"},
      {"\033[200~a\033[201~\033OP", "a F1"},
  });
}

TEST(InputParser, OnlyAnUnfinishedEscapeWaitsForTheTimeout) {
  InputParser parser;
  parser.Feed("\033");
  EXPECT_TRUE(parser.Waiting());
  EXPECT_EQ(Describe(parser), "");
  parser.Feed("[1");
  EXPECT_TRUE(parser.Waiting());
  parser.Feed("5~");
  EXPECT_FALSE(parser.Waiting());
  EXPECT_EQ(Describe(parser), "F5");

  parser.Feed("\xC3");  // the rest of a character comes without a timeout
  EXPECT_FALSE(parser.Waiting());
  parser.Feed("\xA9");
  EXPECT_EQ(Describe(parser), "key 0082");

  parser.Feed("\033[200~x\033[20");  // a paste waits for its end mark, or the quiet
  EXPECT_TRUE(parser.Waiting());
  parser.Feed("1~\033");
  EXPECT_TRUE(parser.Waiting());
  parser.Timeout();
  EXPECT_FALSE(parser.Waiting());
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
      {"\033Pq\033[A", "Up"},
      {"\033]\033\033", "ESC ESC"},
      {"\033P", "Alt+P"},  // Alt+Shift+P and X when nothing follows
      {"\033X", "Alt+X"},
      {"\033]\033^\033_", ""},
  });
  const std::string body(kMostStringBytes, 'a');
  ExpectAll({
      {"\033]" + body.substr(1) + "\ab", "b"},
      {"\033]" + body + "b", "b"},  // cut off at the bound; decoding goes on
      {"\033]" + body + "ab", "a b"},
  });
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
      InputParser::Text::Ascii);
}

std::chrono::milliseconds Ms(int milliseconds) {
  return std::chrono::milliseconds(milliseconds);
}

// The bytes, then the input quiet for `idle`, then the bytes after, with no quiet after them.
struct Timed {
  std::chrono::milliseconds escapeWait;
  std::string_view before;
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
      {kDefaultEscapeWait, "\033O", 40, "P", "Alt+O P"},
      {Ms(1500), "\033", 1499, "OP", "F1"},
      {Ms(1500), "\033", 1500, "", "ESC"},
      {Ms(0), "\033", 0, "", "ESC"},
      // An open paste ends after 300 ms of quiet, or the escape wait when that is longer.
      {kDefaultEscapeWait, "\033[200~ab", 299, "\033OPc", "a b c"},
      {kDefaultEscapeWait, "\033[200~ab", 300, "\033OPc", "a b F1 c"},
      {kDefaultEscapeWait, "\033[200~ab\033[20", 300, "1~", "a b 1 ~"},
      {Ms(1500), "\033[200~a", 1499, "\033OP", "a"},
      {Ms(1500), "\033[200~a", 1500, "\033OP", "a F1"},
      // So does an unfinished string sequence, which is dropped.
      {kDefaultEscapeWait, "\033]11;rgb", 299, "x\a", ""},
      {kDefaultEscapeWait, "\033]11;rgb", 300, "x", "x"},
      {kDefaultEscapeWait, "\033]11;rgb\033", 299, "\\x", "x"},
      {kDefaultEscapeWait, "\033]11;rgb\033", 300, "x", "x"},
      {kDefaultEscapeWait, "\033P", 39, "x\033\\", ""},
      {kDefaultEscapeWait, "\033P", 40, "x", "Alt+P x"},
  };
  for (const Timed& c : kCases) {
    InputParser parser({}, InputParser::Text::Utf8, c.escapeWait);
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
  EXPECT_EQ(parser.Deadline(), Ms(300));
  parser.Feed("\a\xC3");
  EXPECT_EQ(parser.Deadline(), std::nullopt);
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
  parser.Timeout();
  EXPECT_EQ(Describe(parser), "F9 F5 F5 x ESC");
}

}  // namespace
}  // namespace ixen
