#include "platform/terminal/input_parser.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace ixen {
namespace {

// Events as text: key codes in hex, mouse events as P/R/M with the cell, space-separated.
std::string Describe(InputParser& parser) {
  std::string text;
  while (const auto event = parser.Next()) {
    char item[32];
    if (event->kind == InputEvent::Kind::Key) {
      std::snprintf(item, sizeof item, "%04X", event->key);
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
      {"a", "1E61"},
      {"A1 ~", "1E41 0231 3920 297E"},
      {"\r", "1C0D"},
      {"\n", "1C0D"},
      {"\x7f", "0E08"},
      {"\b", "0E08"},
      {"\t", "0F09"},
      {"\033", "011B"},
      {"\033\033", "011B 011B"},
      {"\x01\x13\x04\x06", "1E01 1F13 2004 2106"},
      {"\x03\x1a\x1c\x11", "2E03 2C1A 2B1C 1011"},  // Ctrl+C, Z, \ and Q are plain keys
      {"\xC3\xA9", "0082"},                         // é
      {"\xE2\x96\x91\xCE\xA9", "00B0 00EA"},        // light shade, omega
      {"\xE2\x82\xAC", ""},                         // the euro sign is not in CP437
      {"\xE2\x98\xBA\xE2\x8C\x82", ""},             // glyphs of control bytes are no keys
      {"\xC3x\xFF", "2D78"},                        // broken UTF-8 is dropped
      {"\xC3", ""},
  });
}

TEST(InputParser, AsciiTextDropsEveryByteAbove7F) {
  ExpectAll(
      {
          {"a\xC3\xA9"
           "b",
           "1E61 3062"},
          {"\xE2\x96\x91\xCE\xA9"
           "1",
           "0231"},
          {"\xB0\xFF", ""},
          {"\033\xC3\xA9x", "2D78"},  // Alt with a byte above 7Fh has no code
          {"\033[200~\xC3\xA9z\033[201~", "2C7A"},
          {"\033OP\033[<0;5;3M", "3B00 P4,2"},
      },
      InputParser::Text::Ascii);
}

TEST(InputParser, CursorAndFunctionKeysOfEachTerminalFamily) {
  ExpectAll({
      {"\033[A\033[B\033[C\033[D", "4800 5000 4D00 4B00"},
      {"\033OA\033OB\033OC\033OD", "4800 5000 4D00 4B00"},
      {"\033[H\033OH\033[1~\033[7~", "4700 4700 4700 4700"},
      {"\033[F\033OF\033[4~\033[8~", "4F00 4F00 4F00 4F00"},
      {"\033OP\033OQ\033OR\033OS", "3B00 3C00 3D00 3E00"},
      {"\033[15~\033[17~\033[18~\033[19~\033[20~\033[21~", "3F00 4000 4100 4200 4300 4400"},
      {"\033[11~\033[12~\033[13~\033[14~", "3B00 3C00 3D00 3E00"},
      {"\033[[A\033[[B\033[[C\033[[D\033[[E", "3B00 3C00 3D00 3E00 3F00"},
  });
}

TEST(InputParser, AltLetters) {
  ExpectAll({
      {"\033o", "1800"},
      {"\033O", "1800"},  // Alt+Shift+O, when nothing follows
      {"\033x\033M", "2D00 3200"},
      {"\0331\0330", "7800 8100"},
      {"\033o\033[A", "1800 4800"},
  });
}

TEST(InputParser, UnknownSequencesAreSwallowedWhole) {
  ExpectAll({
      {"\033[1;5A", ""},      // Ctrl+Up
      {"\033[1;2P", ""},      // Shift+F1
      {"\033[99~x", "2D78"},  // unknown key, then x
      {"\033[I\033[O", ""},   // focus reports
      {"\033Ox", ""},
      {"\033[[Z", ""},
      {"\033[", ""},
      {"\033[12", ""},         // cut short
      {"\033[5\x01", "1E01"},  // a control byte ends a broken sequence and still counts
      {"\033!\033\x7f", ""},   // Alt with keys that have no code
      {"\033\xC3\xA9", ""},    // Alt+é
      {"\033[201~", ""},       // paste end without a paste
  });
}

TEST(InputParser, MouseReports) {
  ExpectAll({
      {"\033[<0;5;3M", "P4,2"},
      {"\033[<0;5;3m", "R4,2"},
      {"\033[<32;6;3M", "M5,2"},
      {"\033[<16;1;1M", "P0,0"},  // with Ctrl held
      {"\033[<0;300;100M", "P299,99"},
      {"\033[<0;5;3Mq", "P4,2 1071"},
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
      {"\033[200~ab\033[201~", "1E61 3062"},
      {"\033[200~a\r\nb\nc\rd\033[201~", "1E61 1C0D 3062 1C0D 2E63 1C0D 2064"},
      {"\033[200~\033OP\033[15~\033[<0;5;3Mx\033[201~", "2D78"},
      {"\033[200~\033x\033\033[201~", ""},
      {"\033[200~\t\x01\x7f\b\xC3\xA9\033[201~", "0082"},
      {"\033[200~a\033[201~\033OP", "1E61 3B00"},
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
  EXPECT_EQ(Describe(parser), "3F00");

  parser.Feed("\xC3");  // the rest of a character comes without a timeout
  EXPECT_FALSE(parser.Waiting());
  parser.Feed("\xA9");
  EXPECT_EQ(Describe(parser), "0082");

  parser.Feed("\033[200~x\033[20");  // a paste waits for its end mark, or the quiet
  EXPECT_TRUE(parser.Waiting());
  parser.Feed("1~\033");
  EXPECT_TRUE(parser.Waiting());
  parser.Timeout();
  EXPECT_FALSE(parser.Waiting());
  EXPECT_EQ(Describe(parser), "2D78 011B");
}

// Answers to queries and other string sequences never become keys, terminated or not.
TEST(InputParser, StringSequencesAreSwallowedWhole) {
  ExpectAll({
      {"\033]11;rgb:0000/0000/0000\033\\x", "2D78"},  // OSC, the colour answer
      {"\033]0;title\ax", "2D78"},                    // OSC ended by BEL
      {"\033P+q544e\033\\x", "2D78"},                 // DCS
      {"\033P1$r0m\ax", "2D78"},
      {"\033Xany text\033\\x", "2D78"},                // SOS
      {"\033_Gi=31;OK\033\\x", "2D78"},                // APC
      {"\033^private\033\\x", "2D78"},                 // PM
      {"\033]2;\xE2\x94\x9C\xC3\xA9\033\\x", "2D78"},  // UTF-8 in the body
      {"\xC2\x9D"
       "11;rgb:0/0/0\xC2\x9Cx",
       "2D78"},  // the 8-bit controls as UTF-8
      {"\xC2\x90+q\033\\x\xC2\x98q\ax\xC2\x9Eq\axa", "2D78 2D78 2D78 1E61"},
      {"\033]11;rgb:0000", ""},  // never ended
      {"\033P+q54", ""},
      {"\033_Gi=1\033", ""},
      {"\033]11;rgb\033OPx", "3B00 2D78"},  // another sequence cuts it short
      {"\033Pq\033[A", "4800"},
      {"\033]\033\033", "011B 011B"},
      {"\033P", "1900"},  // Alt+Shift+P and X when nothing follows
      {"\033X", "2D00"},
      {"\033]\033^\033_", ""},
  });
  const std::string body(kMostStringBytes, 'a');
  ExpectAll({
      {"\033]" + body.substr(1) + "\ab", "3062"},
      {"\033]" + body + "b", "3062"},  // cut off at the bound; decoding goes on
      {"\033]" + body + "ab", "1E61 3062"},
  });
}

TEST(InputParser, StringSequencesInEightBitControls) {
  ExpectAll(
      {
          {"\x9D"
           "11;rgb:0/0/0\x9Cx",
           "2D78"},
          {"\x90+q\033\\x\x98\xC3\xA9\ax\x9Eq\x9Cx\x9F"
           "G\x9C"
           "a",
           "2D78 2D78 2D78 1E61"},
          {"\x9D"
           "11;rgb\033OP",
           "3B00"},
          {"\x90"
           "1$r",
           ""},
          {"\033]11;\x9Cx", "2D78"},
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
      {kDefaultEscapeWait, "\033", 40, "", "011B"},
      {kDefaultEscapeWait, "\033", 41, "", "011B"},
      {kDefaultEscapeWait, "\033", 39, "[A", "4800"},
      {kDefaultEscapeWait, "\033", 40, "[A", "011B 1A5B 1E41"},
      {kDefaultEscapeWait, "\033[1", 39, "5~", "3F00"},
      {kDefaultEscapeWait, "\033O", 40, "P", "1800 1950"},
      {Ms(1500), "\033", 1499, "OP", "3B00"},
      {Ms(1500), "\033", 1500, "", "011B"},
      {Ms(0), "\033", 0, "", "011B"},
      // An open paste ends after 300 ms of quiet, or the escape wait when that is longer.
      {kDefaultEscapeWait, "\033[200~ab", 299, "\033OPc", "1E61 3062 2E63"},
      {kDefaultEscapeWait, "\033[200~ab", 300, "\033OPc", "1E61 3062 3B00 2E63"},
      {kDefaultEscapeWait, "\033[200~ab\033[20", 300, "1~", "1E61 3062 0231 297E"},
      {Ms(1500), "\033[200~a", 1499, "\033OP", "1E61"},
      {Ms(1500), "\033[200~a", 1500, "\033OP", "1E61 3B00"},
      // So does an unfinished string sequence, which is dropped.
      {kDefaultEscapeWait, "\033]11;rgb", 299, "x\a", ""},
      {kDefaultEscapeWait, "\033]11;rgb", 300, "x", "2D78"},
      {kDefaultEscapeWait, "\033]11;rgb\033", 299, "\\x", "2D78"},
      {kDefaultEscapeWait, "\033]11;rgb\033", 300, "x", "2D78"},
      {kDefaultEscapeWait, "\033P", 39, "x\033\\", ""},
      {kDefaultEscapeWait, "\033P", 40, "x", "1900 2D78"},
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
  EXPECT_EQ(Describe(parser), "4300 3F00 3F00 2D78 011B");
}

}  // namespace
}  // namespace ixen
