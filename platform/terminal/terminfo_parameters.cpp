#include "platform/terminal/terminfo_parameters.h"

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace ixen {
namespace {

class Expander {
 public:
  Expander(std::string_view text, int first, int second) : text_(text), params_{first, second} {}

  std::string Run() {
    while (at_ < text_.size()) {
      const char c = text_[at_++];
      if (c != '%' || at_ == text_.size()) {
        out_ += c;
      } else {
        Step();
      }
    }
    // A character that comes out as a NUL ends the string, as it ends the library's C string.
    return out_.substr(0, out_.find('\0'));
  }

 private:
  int Pop() {
    if (stack_.empty()) return 0;
    const int value = stack_.back();
    stack_.pop_back();
    return value;
  }
  void Push(int value) { stack_.push_back(value); }
  char Take() { return at_ < text_.size() ? text_[at_++] : '\0'; }

  // One operation after a '%'.
  void Step() {
    const char c = Take();
    if (Binary(c) || Variable(c)) return;
    switch (c) {
      case '%':
        out_ += '%';
        break;
      case 'c':
        Character(Pop());
        break;
      case 'p':
        Push(Parameter(Take()));
        break;
      case '\'':
        Push(static_cast<unsigned char>(Take())), Take();
        break;
      case '{':
        Push(Number());
        break;
      case 'l':
        Pop(), Push(0);
        break;
      case '!':
        Push(Pop() == 0 ? 1 : 0);
        break;
      case '~':
        Push(~Pop());
        break;
      case 'i':
        ++params_[0], ++params_[1];
        break;
      case '?':
      case ';':
        break;
      case 't':
        if (Pop() == 0) Skip(true);
        break;
      case 'e':
        Skip(false);
        break;
      default:
        --at_, Printf();
        break;
    }
  }

  // A NUL goes out as 0x80, which terminals take as the same, as the terminal library does.
  void Character(int value) { out_ += value == 0 ? '\x80' : static_cast<char>(value); }

  int Parameter(char digit) const {
    return digit == '1' || digit == '2' ? params_[static_cast<std::size_t>(digit - '1')] : 0;
  }

  int Number() {
    int value = 0;
    bool negative = false;
    if (at_ < text_.size() && text_[at_] == '-') negative = true, ++at_;
    while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9')
      value = value * 10 + (text_[at_++] - '0');
    if (at_ < text_.size() && text_[at_] == '}') ++at_;
    return negative ? -value : value;
  }

  bool Binary(char c) {
    if (std::string_view("+-*/m&|^=<>AO").find(c) == std::string_view::npos) return false;
    const int y = Pop();
    const int x = Pop();
    Push(Apply(c, x, y));
    return true;
  }

  static int Apply(char c, int x, int y) {
    switch (c) {
      case '+':
        return x + y;
      case '-':
        return x - y;
      case '*':
        return x * y;
      case '/':
        return y == 0 ? 0 : x / y;
      case 'm':
        return y == 0 ? 0 : x % y;
      case '&':
        return x & y;
      case '|':
        return x | y;
      case '^':
        return x ^ y;
      case '=':
        return x == y ? 1 : 0;
      case '<':
        return x < y ? 1 : 0;
      case '>':
        return x > y ? 1 : 0;
      case 'A':
        return x != 0 && y != 0 ? 1 : 0;
      default:
        return x != 0 || y != 0 ? 1 : 0;  // 'O'
    }
  }

  // %P and %g: variables a-z live for one expansion, A-Z would outlive it, but no writer's
  // string needs them to, so both kinds live for one expansion here.
  bool Variable(char c) {
    if (c != 'P' && c != 'g') return false;
    const char name = Take();
    const bool lower = name >= 'a' && name <= 'z';
    const bool upper = name >= 'A' && name <= 'Z';
    if (!lower && !upper) return true;
    int& slot = variables_[static_cast<std::size_t>(lower ? name - 'a' : name - 'A' + 26)];
    if (c == 'P') {
      slot = Pop();
    } else {
      Push(slot);
    }
    return true;
  }

  // After a false %t, the part up to the matching %e or %;; after a part taken, the rest up
  // to the matching %;.
  void Skip(bool toElse) {
    int depth = 0;
    while (at_ + 1 < text_.size()) {
      if (text_[at_] != '%') {
        ++at_;
        continue;
      }
      const char c = text_[at_ + 1];
      at_ += 2;
      if (c == '?') {
        ++depth;
      } else if (c == ';') {
        if (depth-- == 0) return;
      } else if (c == 'e' && toElse && depth == 0) {
        return;
      }
    }
    at_ = text_.size();
  }

  // %[[:]flags][width[.precision]][doxX]: printf's conversion of the top of the stack.
  void Printf() {
    std::string format = "%";
    if (at_ < text_.size() && text_[at_] == ':') ++at_;
    while (at_ < text_.size() &&
           std::string_view("-+# .0123456789").find(text_[at_]) != std::string_view::npos)
      format += text_[at_++];
    const char conversion = Take();
    if (std::string_view("doxX").find(conversion) == std::string_view::npos) return;
    format += conversion;
    std::array<char, 64> bytes{};
    const int length = std::snprintf(bytes.data(), bytes.size(), format.c_str(), Pop());
    if (length > 0) out_.append(bytes.data(), static_cast<std::size_t>(length));
  }

  std::string_view text_;
  std::size_t at_ = 0;
  std::array<int, 2> params_;
  std::vector<int> stack_;
  std::array<int, 52> variables_{};
  std::string out_;
};

}  // namespace

std::string ExpandParameters(std::string_view capability, int first, int second) {
  return Expander(capability, first, second).Run();
}

}  // namespace ixen
