#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/docs_text_test.h"
#include "commands/commands.h"
#include "values/entry_reader.h"
#include "values/fixed_format.h"

// What the README, the manual and IXEN.DOC say of values, read back through the program: each
// example of the number syntax through the entry reader, each formula against its
// calculator's description, each worked value through its calculation.
namespace ixen {
namespace {

struct Doc {
  const char* name;
  std::string text;
};

std::vector<Doc> Docs() {
  return {{"README.md", ReadmeText()}, {"ixen.1", ManualText()}, {"IXEN.DOC", GuideText()}};
}

// The value of an entry of whatever quantity its unit names, or none when it is refused.
std::optional<Extended> ValueOf(const std::string& text) {
  EntryReading reading = ReadEntry(text, Quantity::Current);
  if (reading.status == EntryReading::Status::OtherQuantity)
    reading = ReadEntry(text, reading.unitQuantity);
  if (reading.status != EntryReading::Status::Number) return std::nullopt;
  return reading.value;
}

std::string Stripped(std::string text) {
  while (!text.empty() && std::string_view(",.;:)'").find(text.back()) != std::string::npos)
    text.pop_back();
  while (!text.empty() && (text.front() == '(' || text.front() == '\''))
    text.erase(0, 1);
  return text;
}

// One thing a file says of an entry: that it reads as the value of `as`, or with `as` empty
// that it is not a number.
struct Claim {
  std::string typed;
  std::string as;
};

// "4k7 = 4.7k", "\"5.\" as 5", "1E$A (10 to the power 10", "4.7k, 4.7 k and 4.7 kohm are all
// 4700 ohms", "470 pF that of 470E-12", "4.7e3k is not a number", "Not numbers: 12,5 5E".
// "X = Y" counts only where X is a number: the formulas use the sign too.
std::vector<Claim> ClaimsOf(const std::string& text) {
  std::vector<Claim> claims;
  for (const std::smatch& m : Matches(text, R"((\S+) = (\S+))")) {
    if (ValueOf(Stripped(m[1]))) claims.push_back({Stripped(m[1]), Stripped(m[2])});
  }
  for (const std::smatch& m : Matches(text, R"re("([^"]+)" (?:reads )?as (-?[\d.]*\d))re"))
    claims.push_back({m[1], m[2]});
  for (const std::smatch& m : Matches(text, R"((\S+) (?:\(|is )10 to the power (-?\d+))"))
    claims.push_back({Stripped(m[1]), "1e" + m[2].str()});
  for (const std::smatch& m :
       Matches(text, R"(: ([^:]*?) (?:are all|give exactly the value of) ([^ ,;]+))")) {
    for (const std::string& item : ListItems(m[1]))
      claims.push_back({item, Stripped(m[2])});
  }
  for (const std::smatch& m : Matches(text, R"((\S+ \S+) that of (\d\S*))"))
    claims.push_back({m[1], Stripped(m[2])});
  for (const std::smatch& m : Matches(text, R"((\S+) \((-?\d[^ ()]*)\))")) {
    if (ValueOf(m[1])) claims.push_back({m[1], m[2]});
  }
  for (const std::smatch& m : Matches(text, R"re(\(([^()"]+?) reads as (-?[\d.]*\d))re"))
    claims.push_back({m[1], m[2]});
  for (const std::smatch& m : Matches(text, R"((\S*\d\S*) is not a number)"))
    claims.push_back({Stripped(m[1]), ""});
  for (const std::smatch& m : Matches(text, R"(Not numbers: ((?:\S+ )+?)The )")) {
    for (const std::string& word : Split(Trim(m[1].str()), " "))
      claims.push_back({word, ""});
  }
  return claims;
}

TEST(DocsValues, EachExampleOfTheNumberSyntaxReadsAsTheValueItIsSaidToHave) {
  for (const Doc& doc : Docs()) {
    const std::vector<Claim> claims = ClaimsOf(doc.text);
    EXPECT_FALSE(claims.empty()) << doc.name << ": no example of the number syntax found";
    for (const Claim& claim : claims) {
      const std::optional<Extended> typed = ValueOf(claim.typed);
      if (claim.as.empty()) {
        EXPECT_FALSE(typed) << doc.name << " says " << claim.typed << " is not a number";
        continue;
      }
      const std::optional<Extended> as = ValueOf(claim.as);
      if (!as) {
        ADD_FAILURE() << doc.name << " says " << claim.typed << " is " << claim.as
                      << ", which is no number";
        continue;
      }
      EXPECT_TRUE(typed && typed->ToBits() == as->ToBits())
          << doc.name << " says " << claim.typed << " is " << claim.as << "; it reads as "
          << (typed ? FormatScientific(*typed) : "no number");
    }
  }
}

// Every formula in the order of the calculators and their result lines.
std::vector<std::string> Equations() {
  std::vector<std::string> equations;
  for (const CommandRow& row : Commands()) {
    if (row.calculator == nullptr) continue;
    for (const ResultRule& rule : row.calculator->calculation.Rules())
      equations.emplace_back(rule.equation);
  }
  return equations;
}

// The README's table: "| Menu | Entry | V = I x R |", the formulas parted by ", ".
std::vector<std::string> ReadmeEquations() {
  std::vector<std::string> equations;
  for (const std::vector<std::string>& row : ReadmeTableRows()) {
    if (row.size() != 3) continue;
    for (const std::string& part : Split(row[2], ", ")) {
      if (part.find(" = ") != std::string::npos) equations.push_back(part);
    }
  }
  return equations;
}

// The manual's CALCULATORS: the bold formulas under each calculator.
std::vector<std::string> ManEquations() {
  std::vector<std::string> equations;
  for (const std::string& line : ManSection("CALCULATORS")) {
    if (IsBold(line) && line.find(" = ") != std::string::npos)
      equations.push_back(WithoutEscapes(RoffBold(line)));
  }
  return equations;
}

// IXEN.DOC section 5: the formulas in the column after the calculators' names.
constexpr std::size_t kGuideFormulaColumn = 22;
std::vector<std::string> GuideEquations() {
  std::vector<std::string> equations;
  for (const std::string& line : GuideSection("THE CALCULATORS")) {
    if (line.find(" = ") != std::string::npos && line.size() > kGuideFormulaColumn)
      equations.push_back(Squeezed({line.substr(kGuideFormulaColumn)}));
  }
  return equations;
}

TEST(DocsValues, EachFileGivesTheFormulasOfTheCalculatorsDescriptions) {
  const std::vector<std::string> equations = Equations();
  EXPECT_EQ(ReadmeEquations(), equations) << "README.md's table of calculators";
  EXPECT_EQ(ManEquations(), equations) << "ixen.1 CALCULATORS";
  EXPECT_EQ(GuideEquations(), equations) << "IXEN.DOC section 5";
}

// The named calculation's result line whose label has `label` in it, for one entry, as the
// command line writes it.
std::string ResultText(std::string_view name, std::string_view label, const std::string& entry) {
  const CommandRow* row = CalculatorNamed(name);
  const Extended value = ValueOf(entry).value_or(Extended{});
  const Results results = row->calculator->calculation.Compute(std::span(&value, 1));
  for (const ResultLine& line : results.Lines()) {
    if (line.rule->label.find(label) != std::string_view::npos)
      return FormatFixed(line.result.value, 0, line.rule->decimals);
  }
  return "";
}

// "1.414 is not the square root of 2, so an RMS value of 1 gives a peak of 1.414000 ...": each
// constant named is one of a formula, and each value given is the calculation's.
TEST(DocsValues, TheConstantsAndTheValuesTheyGiveAreThoseOfTheCalculations) {
  std::string formulas;
  for (const std::string& equation : Equations())
    formulas += " " + equation + " ";
  for (const Doc& doc : Docs()) {
    for (const std::smatch& m :
         Matches(doc.text, R"((\d+\.\d+) is (?:not the square root|slightly more than))")) {
      EXPECT_TRUE(std::regex_search(
          formulas,
          std::regex("[ (]" + std::regex_replace(m[1].str(), std::regex(R"(\.)"), R"(\.)") +
                     "[ )]")))
          << doc.name << " names the constant " << m[1] << ", which no formula has";
    }
    struct Said {
      const char* pattern;
      std::string_view name;
      std::string_view label;
    };
    for (const Said& said :
         {Said{R"(an RMS value of (\S+) gives a peak of (\d[\d.]*\d))", "ac-rms", "peak value"},
          Said{R"(a peak of (\S+) gives an RMS value of (\d[\d.]*\d))", "ac-peak", "RMS value"}}) {
      for (const std::smatch& m : Matches(doc.text, said.pattern)) {
        EXPECT_EQ(ResultText(said.name, said.label, m[1]), m[2].str()) << doc.name << ": " << m[0];
      }
    }
  }
}

}  // namespace
}  // namespace ixen
