#include "terminal/locale_charset.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "vt/latin1_test.h"

namespace ixen {
namespace {

// LC_CTYPE in a locale while the object lives.
class CharacterLocale {
 public:
  explicit CharacterLocale(const char* name)
      : previous_(std::setlocale(LC_CTYPE, nullptr)),
        loaded_(std::setlocale(LC_CTYPE, name) != nullptr) {}
  ~CharacterLocale() { std::setlocale(LC_CTYPE, previous_.c_str()); }
  CharacterLocale(const CharacterLocale&) = delete;
  CharacterLocale& operator=(const CharacterLocale&) = delete;

  bool Loaded() const { return loaded_; }

 private:
  std::string previous_;
  bool loaded_;
};

TEST(EightBitCharset, TheCAndUtf8LocalesHaveNoCharacterInASingleHighByte) {
  for (const char* name : {"C", "C.UTF-8"}) {
    const CharacterLocale locale(name);
    ASSERT_TRUE(locale.Loaded()) << name;
    EXPECT_EQ(LocaleEightBitCharset(), EightBitCharset{}) << name;
  }
}

// Few systems have an 8-bit locale installed: the test compiles its own into a private
// folder, and is skipped where the locale sources are missing.
class GeneratedLocaleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string folder = (std::filesystem::temp_directory_path() / "ixen-locales.XXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    folder_ = folder;
    ASSERT_EQ(setenv("LOCPATH", folder_.c_str(), 1), 0);
  }
  void TearDown() override {
    unsetenv("LOCPATH");
    std::filesystem::remove_all(folder_);
  }

  // Compiles the locale SOURCE.CHARMAP; false where that cannot be done here.
  bool Generate(const std::string& source, const std::string& charmap) const {
    const std::string command = "localedef -i " + source + " -f " + charmap + " '" +
                                (folder_ / (source + "." + charmap)).string() + "' >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
  }

  std::filesystem::path folder_;
};

TEST_F(GeneratedLocaleTest, AnEightBitLocaleGivesTheCharactersOfItsCharset) {
  if (!Generate("en_US", "ISO-8859-1") || !Generate("el_GR", "ISO-8859-7")) {
    GTEST_SKIP() << "localedef or the locale sources (Debian package locales) are missing";
  }
  {
    const CharacterLocale latin1("en_US.ISO-8859-1");
    ASSERT_TRUE(latin1.Loaded());
    EXPECT_EQ(LocaleEightBitCharset(), Latin1());
  }
  const CharacterLocale greek("el_GR.ISO-8859-7");
  ASSERT_TRUE(greek.Loaded());
  const EightBitCharset charset = LocaleEightBitCharset();
  const auto at = [&charset](unsigned char byte) {
    return charset[byte - kFirstEightBitCharacter];
  };
  EXPECT_EQ(at(0xD9), U'\u03A9');  // capital omega
  EXPECT_EQ(at(0xEC), U'\u03BC');  // small mu
  EXPECT_EQ(at(0xB5), U'\u0385');  // dialytika tonos, where ISO-8859-1 has the micro sign
  EXPECT_EQ(at(0xAE), 0U);         // no character
}

}  // namespace
}  // namespace ixen
