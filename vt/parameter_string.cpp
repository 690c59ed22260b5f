/*
 * Expands a terminal capability string with two int parameters by running its % operations on a
 * stack. Run copies plain text and hands each % to Operation, whose helpers take the rest of the
 * operation from the front of the same view, pop their operands, and push a result or append to
 * the output. Conditions are not parsed ahead: %t and %e skip text by scanning it. An operation
 * that fails abandons the run, and the caller gets an empty string rather than partial output.
 */
#include "vt/parameter_string.h"

#include <array>
#include <cstdio>
#include <optional>
#include <vector>

namespace ixen {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsLower(char c) {
  return c >= 'a' && c <= 'z';
}

bool IsUpper(char c) {
  return c >= 'A' && c <= 'Z';
}

// One run of a parameterised string: the text read from the front, the stack and the
// variables, and what has been written.
class ParameterRun {
 public:
  ParameterRun(std::string_view text, int first, int second)
      : text_(text), parameters_{first, second} {}

  std::optional<std::string> Run() {
    while (!text_.empty()) {
      const char c = Take();
      if (c != '%') {
        out_ += c;
      } else if (!Operation()) {
        return std::nullopt;
      }
    }
    return out_;
  }

 private:
  char Take() {
    const char c = text_.front();
    text_.remove_prefix(1);
    return c;
  }

  char Peek() const { return text_.empty() ? '\0' : text_.front(); }

  void Push(int value) { stack_.push_back(value); }

  // An empty stack gives 0, as the terminal description library's does.
  int Pop() {
    if (stack_.empty()) return 0;
    const int value = stack_.back();
    stack_.pop_back();
    return value;
  }

  bool Operation() {
    if (text_.empty()) return false;
    const char c = Peek();
    // These open a printf-like format and are left unread for Printed. '+' and '-' are operators
    // here, so as flags they need a ':' before them, as in %:-5d.
    if (c == ':' || c == '#' || c == ' ' || c == '.' || IsDigit(c)) return Printed();
    Take();
    switch (c) {
      case '%':
        out_ += '%';
        return true;
      case 'd':
      case 'o':
      case 'x':
      case 'X':
        return Printed(c);
      case 'c':
        Character(Pop());
        return true;
      case 'p':
        return Parameter();
      case 'P':
      case 'g':
        return Variable(c == 'P');
      case '\'':
        return CharacterConstant();
      case '{':
        return NumberConstant();
      case 'i':
        // Changes the parameters themselves, so a value already pushed keeps its old number. The
        // sum is unsigned so that the largest int wraps.
        for (int& parameter : parameters_)
          parameter = static_cast<int>(static_cast<unsigned>(parameter) + 1);
        return true;
      case '?':
      case ';':
        return true;
      case 't':
        // In %?%p1%{8}%<%t3%e9%; a first parameter of 9 makes the comparison 0, so SkipPast drops
        // the 3 and stops behind %e, and the 9 is written.
        if (Pop() == 0) SkipPast(true);
        return true;
      case 'e':
        // Running into %e means that the then-part before it was carried out, so the else-part is
        // skipped.
        SkipPast(false);
        return true;
      default:
        return Arithmetic(c);
    }
  }

  // %c writes the byte; a 0 is sent as 80h, since the string could not hold it.
  void Character(int value) { out_ += value == 0 ? '\x80' : static_cast<char>(value); }

  bool Parameter() {
    const char n = text_.empty() ? '\0' : Take();
    if (n < '1' || n > '9') return false;
    // Only two parameters are held; %p3 to %p9 push 0.
    Push(n <= '2' ? parameters_[n - '1'] : 0);
    return true;
  }

  bool Variable(bool set) {
    const char name = text_.empty() ? '\0' : Take();
    if (!IsLower(name) && !IsUpper(name)) return false;
    int& variable = IsLower(name) ? dynamic_[name - 'a'] : static_[name - 'A'];
    if (set) {
      variable = Pop();
    } else {
      Push(variable);
    }
    return true;
  }

  bool CharacterConstant() {
    // The constant is whatever single byte stands before the closing quote, even '%' or a quote
    // itself.
    if (text_.size() < 2 || text_[1] != '\'') return false;
    Push(static_cast<unsigned char>(Take()));
    Take();
    return true;
  }

  // Wrapping as the library's int does, without overflowing in C++.
  bool NumberConstant() {
    unsigned value = 0;
    while (IsDigit(Peek()))
      value = value * 10 + static_cast<unsigned>(Take() - '0');
    if (Peek() != '}') return false;
    Take();
    Push(static_cast<int>(value));
    return true;
  }

  bool Arithmetic(char op) {
    if (op == '!' || op == '~') {
      const int x = Pop();
      Push(op == '!' ? !x : ~x);
      return true;
    }
    // The right operand was pushed last and so comes off first: %p1%{2}%- is the first parameter
    // minus 2.
    const int y = Pop();
    const int x = Pop();
    const std::optional<int> result = Binary(op, x, y);
    if (!result) return false;
    Push(*result);
    return true;
  }

  // Wrapping as the library's int arithmetic does, without overflowing in C++.
  static std::optional<int> Binary(char op, int x, int y) {
    // Working in long long also covers the smallest int divided by -1, whose quotient does not fit
    // an int and wraps back to the smallest int.
    const auto wrap = [](long long value) {
      return static_cast<int>(static_cast<unsigned>(value));
    };
    switch (op) {
      case '+':
        return wrap(static_cast<long long>(x) + y);
      case '-':
        return wrap(static_cast<long long>(x) - y);
      case '*':
        return wrap(static_cast<long long>(x) * y);
      case '/':
        return y == 0 ? 0 : wrap(static_cast<long long>(x) / y);
      case 'm':
        return y == 0 ? 0 : wrap(static_cast<long long>(x) % y);
      case '&':
        return x & y;
      case '|':
        return x | y;
      case '^':
        return x ^ y;
      case '=':
        return x == y;
      case '<':
        return x < y;
      case '>':
        return x > y;
      case 'A':
        return x != 0 && y != 0;
      case 'O':
        return x != 0 || y != 0;
      default:
        return std::nullopt;
    }
  }

  // %[[:]flags][width[.precision]][doxX]: a number popped and written as printf writes it.
  bool Printed(char conversion = '\0') {
    std::string format = "%";
    if (conversion == '\0') {
      if (Peek() == ':') Take();
      while (Peek() == '-' || Peek() == '+' || Peek() == '#' || Peek() == ' ')
        format += Take();
      while (IsDigit(Peek()) || Peek() == '.')
        format += Take();
      conversion = text_.empty() ? '\0' : Take();
      // Each of these conversions takes one int, which is the one argument snprintf gets below.
      if (conversion != 'd' && conversion != 'o' && conversion != 'x' && conversion != 'X') {
        return false;
      }
    }
    format += conversion;
    std::array<char, 64> buffer{};
    const int length = std::snprintf(buffer.data(), buffer.size(), format.c_str(), Pop());
    // snprintf returns the full length even when it cuts the text, so a number of 64 characters or
    // more fails the run instead of being written short.
    if (length < 0 || static_cast<std::size_t>(length) >= buffer.size()) return false;
    out_.append(buffer.data(), static_cast<std::size_t>(length));
    return true;
  }

  // After a false %t, past its %e (or the %; when there is none); after a then-part, past the
  // %; that ends the condition. Nested conditions are passed over whole.
  void SkipPast(bool toElse) {
    int depth = 0;
    while (!text_.empty()) {
      if (Take() != '%' || text_.empty()) continue;
      const char c = Take();
      // Steps over the quoted character and its closing quote, so that the second '%' of %'%' does
      // not start an operation.
      if (c == '\'' && text_.size() >= 2) {
        text_.remove_prefix(2);
      } else if (c == '?') {
        ++depth;
      } else if (c == ';') {
        // At depth 0 this %; closes the condition being skipped; deeper, it closes a nested one.
        if (depth-- == 0) return;
      } else if (c == 'e' && depth == 0 && toElse) {
        return;
      }
    }
  }

  // A view of the caller's text, shrinking from the front as operations are read.
  std::string_view text_;
  std::array<int, 2> parameters_;
  std::vector<int> stack_;
  std::array<int, 26> dynamic_{};
  std::array<int, 26> static_{};
  std::string out_;
};

}  // namespace

std::string FormatParameters(std::string_view capability, int first, int second) {
  return ParameterRun(capability, first, second).Run().value_or(std::string());
}

}  // namespace ixen
