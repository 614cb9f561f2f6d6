/*
 * Builds real gettext catalogues with msgfmt, loads them into the static I18N lookups and checks
 * strings, contexts, plural forms and language changes. Compile makes the catalogue text, LoadMO
 * installs it directly, and ManualTable stands for the asset table so that a test decides when and
 * how each load ends. One test runs the gettext programs on the same file and compares their
 * answers. Running these tests therefore needs msgfmt, gettext and ngettext on the machine.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "core/CoreTest.h"
#include "core/localisation/I18N.h"
#include "core/localisation/PluralRule.h"
#include "core/localisation/Translatable.h"
#include "engine/base/Files.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {
namespace {

using namespace testing;
using Vell::Error;

constexpr auto threeForms =
    "nplurals=3; plural=n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2";
constexpr auto sixForms =
    "nplurals=6; plural=(n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : n%100>=11 ? 4 : 5)";

/// A table whose loads end when the test says so.
struct ManualTable : CatalogTable {
  // Gives the three cases a language change can meet: Latin has no entry, English has an entry
  // that names no asset and switches without a load, and the other languages need one.
  std::optional<std::string> AssetName(const std::string& language) const override {
    if (language == "Latin") return std::nullopt;
    return language == "English" ? "" : "i18n: " + language;
  }
  // Keeps the callback instead of calling it, so that a test can end loads late, out of order or
  // with a failure. A second load of the same language replaces the callback.
  void Load(const std::string& language, Loaded loaded) override { loads[language] = loaded; }

  std::map<std::string, Loaded> loads;
};

// Records each call, so the length of shown tells how often the component was translated as well
// as what it read.
struct Sign : Translatable {
  void TranslateText() override { shown.push_back(GetText()); }
  std::vector<std::string> shown;
};

class LocalisationTest : public Testing::CoreTest {
 protected:
  /// A catalogue made by msgfmt. Each plural form of "coin" is its own index.
  std::string Compile(std::string_view pluralForms = threeForms, std::string_view byteOrder = "little") {
    // Doubled braces are fmt escapes and reach msgfmt as single ones. An entry without a context
    // and one with an empty context are different keys, hence the two translations of "Sword". The
    // last entry is left open for the loop that adds its forms.
    std::string source = fmt::format(R"(msgid ""
      msgstr "Content-Type: text/plain; charset=UTF-8\nPlural-Forms: {};\n"
      msgid "Sword"
      msgstr "剑"
      msgid "{{0}} gives {{1:D2}}"
      msgstr "{{1:D2}} 来自 {{0}}"
      msgctxt ""
      msgid "Sword"
      msgstr "宝剑"
      msgctxt "shop"
      msgid "coin"
      msgid_plural "coins"
      msgstr[0] "文"
      msgid "coin"
      msgid_plural "coins"
      )",
                                     pluralForms);
    // Six forms are written whatever nplurals says, each one being its own index. The text
    // returned for a count thus shows which form the rule chose.
    for (int form = 0; form < 6; ++form) source += fmt::format("msgstr[{0}] \"{0}\"\n", form);
    const std::string command = fmt::format("msgfmt --endianness={} -o '{}' '{}'", byteOrder, folder.Path("out.mo"),
                                            folder.Write("in.po", source));
    EXPECT_EQ(std::system(command.c_str()), 0);
    return Vell::Files::Read(folder.Path("out.mo"));
  }

  static std::string FormsOf(std::initializer_list<int64_t> counts) {
    std::string forms;
    for (const int64_t n : counts) forms += I18N::GetPluralString("coin", "coins", n);
    return forms;
  }

  Vell::Ref<ManualTable> table = Vell::DataAsset::CreateInstance<ManualTable>();
};

TEST_F(LocalisationTest, LookupsFollowCataloguesOfEitherByteOrder) {
  // With no catalogue loaded, even a count of 5 gives the singular. Once one is loaded, an entry
  // it lacks follows the n != 1 rule, as "gem" and "bag" show below.
  EXPECT_EQ(FormsOf({5}), "coin");
  for (const char* byteOrder : {"little", "big"}) {
    I18N::LoadMO(Compile(threeForms, byteOrder));
    EXPECT_EQ(I18N::GetString("Sword"), "剑");
    EXPECT_EQ(I18N::GetParticularString("", "Sword"), "宝剑");
    // A context that lacks the entry gives the source text back; it does not fall back to the
    // entry without a context.
    EXPECT_EQ(I18N::GetParticularString("shop", "Sword"), "Sword");
    // The translation swaps the arguments, and D2 pads 7 to "07".
    EXPECT_EQ(I18N::GetString("{0} gives {1:D2}", std::vector<Vell::FormatArgument>{"Li", 7}), "07 来自 Li");
    // The rule picks form 2 for a count of 5, but this entry has a single form, so the first one
    // is used.
    EXPECT_EQ(I18N::GetParticularPluralString("shop", "coin", "coins", 5), "文");
    EXPECT_EQ(I18N::GetPluralString("gem", "gems", 1), "gem");
    EXPECT_EQ(I18N::GetParticularPluralString("bag", "coin", "coins", 0), "coins");
  }
}

TEST_F(LocalisationTest, ThePluralRuleComesFromTheHeader) {
  // One digit for each count below. Under threeForms 21 gives 0, because 21 % 10 is 1 and 21 % 100
  // is not 11, while 11 gives 2. The unfilled template header falls back to n != 1. With plural=n
  // and three forms, counts from 3 upwards are out of range and take form 0.
  const std::pair<const char*, const char*> cases[] = {
      {threeForms, "20112202"},
      {sixForms, "01234445"},
      {"nplurals=INTEGER; plural=EXPRESSION", "10111111"},
      {"nplurals=3; plural=n", "01200000"},
  };
  for (const auto& [rule, forms] : cases) {
    I18N::LoadMO(Compile(rule));
    EXPECT_EQ(FormsOf({0, 1, 2, 3, 11, 12, 21, 100}), forms) << rule;
  }
}

/// What a command prints.
std::string Output(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return output;
  // fgetc returns an int so that the end of the output differs from every byte value. Reading to
  // the end comes before pclose, which then gives the exit status.
  for (int c; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
  EXPECT_EQ(pclose(pipe), 0) << command;
  return output;
}

TEST_F(LocalisationTest, LookupsAgreeWithTheGettextProgramsOnTheSameCatalogue) {
  std::vector<int64_t> counts;
  for (int64_t n = 0; n <= 30; ++n) counts.push_back(n);
  // Adds counts whose last two digits matter: 111 ends in 11 and takes form 2, while 121 takes
  // form 0.
  for (const int64_t n : {101, 102, 103, 111, 112, 121, 1000, 1'000'001}) counts.push_back(n);
  for (const char* rule : {threeForms, sixForms}) {
    for (const char* byteOrder : {"little", "big"}) {
      SCOPED_TRACE(fmt::format("{}, {} endian", rule, byteOrder));
      I18N::LoadMO(Compile(rule, byteOrder));
      std::filesystem::create_directories(folder.Path("zh/LC_MESSAGES"));
      // The four rounds share this path, and without overwrite_existing the second copy would
      // throw.
      std::filesystem::copy_file(folder.Path("out.mo"), folder.Path("zh/LC_MESSAGES/halcyra.mo"),
                                 std::filesystem::copy_options::overwrite_existing);

      // Each answer on a line of its own, from the programs and from the lookups.
      std::string script = "gettext -d halcyra Sword; echo; gettext -d halcyra -c '' Sword; echo; ";
      std::string ours = I18N::GetString("Sword") + "\n" + I18N::GetParticularString("", "Sword") + "\n";
      for (const int64_t n : counts) {
        // The programs print no newline after a translation, so each echo ends the line.
        script += fmt::format(
            "ngettext -d halcyra coin coins {0}; echo; ngettext -d halcyra -c shop coin coins {0}; "
            "echo; ngettext -d halcyra -c bag coin coins {0}; echo; ",
            n);
        ours += fmt::format("{}\n{}\n{}\n", I18N::GetPluralString("coin", "coins", n),
                            I18N::GetParticularPluralString("shop", "coin", "coins", n),
                            I18N::GetParticularPluralString("bag", "coin", "coins", n));
      }
      // gettext ignores LANGUAGE under the plain C locale, hence C.UTF-8. The script stands inside
      // double quotes, so it may hold single quotes but no double ones.
      const std::string theirs =
          Output(fmt::format("LC_ALL=C.UTF-8 LANGUAGE=zh TEXTDOMAINDIR='{}' sh -c \"{}\"", folder.Path(""), script));
      EXPECT_EQ(ours, theirs);
    }
  }
}

TEST(PluralRule, FollowsThePrecedenceOfCAndRefusesHostileFormulas) {
  // Subtraction groups from the left and each ! gives 0 or 1: 20 - 4 - 6 + 1 + 1 = 12.
  EXPECT_EQ(PluralRule("20 - n - 2 * 3 + !0 + !!n").Evaluate(4), 12U);
  // The right side would divide by zero, so || has to stop at a true left side. The next check
  // shows that a zero divisor that is reached becomes an Error.
  EXPECT_EQ(PluralRule("n == 0 || 8 / n > 1").Evaluate(0), 1U);
  EXPECT_THROW(PluralRule("1 % n").Evaluate(0), Error);
  // The long run of brackets has to be refused before nested parsing uses up the stack.
  for (const std::string& formula :
       std::vector<std::string>{"", "n +", "(n", "n ? 1", "n n", std::string(100'000, '(')}) {
    EXPECT_THROW(PluralRule{formula}, Error) << formula.substr(0, 9);
  }
}

TEST_F(LocalisationTest, ACutOrCorruptCatalogueIsAnErrorAndTheOldOneStays) {
  const std::string sound = Compile();
  I18N::LoadMO(sound);
  // Tries every shorter length, so a cut at any byte has to be noticed before the current
  // catalogue is replaced.
  for (size_t size = 0; size < sound.size(); ++size) ASSERT_THROW(I18N::LoadMO(sound.substr(0, size)), Error) << size;
  // The magic number, the revision, the count, both tables, and the first string's length and offset.
  for (const size_t word : {0, 4, 8, 12, 16, 28, 32}) {
    EXPECT_THROW(I18N::LoadMO(std::string(sound).replace(word, 4, "\xFF\xFF\xFF\xFF")), Error) << word;
  }
  EXPECT_EQ(I18N::GetString("Sword"), "剑");
}

TEST_F(LocalisationTest, OnlyTheLastLanguagesLoadCountsAndEveryOutcomeNotifies) {
  std::vector<std::string> seen;
  I18N::ListenLanguageChanged([&] { seen.push_back(I18N::GetString("Sword")); });
  I18N::SetLanguage("Dutch");
  I18N::SetCatalog(table);

  I18N::SetLanguage("French");
  I18N::SetLanguage("Chinese");
  // French was overtaken by Chinese, so its late text is dropped unparsed: it adds neither an
  // error nor a notification.
  table->loads["French"]("never read");
  table->loads["Chinese"](Compile());
  I18N::SetLanguage("Latin");
  // Asking again for the same missing language is silent, as both lists below show.
  I18N::SetLanguage("Latin");
  I18N::SetLanguage("Thai");
  table->loads["Thai"](std::nullopt);
  I18N::SetLanguage("Dutch");
  table->loads["Dutch"]("corrupt");
  I18N::SetLanguage("English");

  // In order: Dutch without a table, Chinese loaded, Latin missing, Thai failed, Dutch corrupt,
  // English. The failures keep the Chinese catalogue, so the text stays "剑" until English drops
  // it.
  EXPECT_THAT(seen, ElementsAre("Sword", "剑", "剑", "剑", "剑", "Sword"));
  EXPECT_THAT(TakeErrors(),
              ElementsAre("Can not find i18n catalog.", "Can not find the language Latin in catalog table.",
                          "Load catalog table i18n: Thai failed.", HasSubstr("no .mo catalogue")));
}

TEST_F(LocalisationTest, AListenerThatFailsOrRemovesTheNextDoesNotStopTheRest) {
  Vell::Listener doomed;
  bool reached = false;
  // doomed is captured by reference because it is assigned only after this listener is added. The
  // second removal throws; that error is logged, and the last listener is still reached.
  I18N::ListenLanguageChanged([&] {
    I18N::UnlistenLanguageChanged(doomed);
    I18N::UnlistenLanguageChanged(doomed);
  });
  doomed = I18N::ListenLanguageChanged([] { ADD_FAILURE(); });
  I18N::ListenLanguageChanged([&] { reached = true; });
  I18N::SetCatalog(table);
  I18N::SetLanguage("English");
  EXPECT_TRUE(reached);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not in the list")));
}

TEST_F(LocalisationTest, AComponentCatchesUpWithAChangeThatItMissedWhileDisabled) {
  Vell::RegisterType<Sign>([](Vell::TypeBuilder<Sign>& type) { type.ScriptName("Sign"); });
  Sign& sign = Spawn(R"({"components": [{"type": "Sign", "text": "Sword"}]})").RequireComponent<Sign>();
  I18N::SetCatalog(table);
  I18N::SetLanguage("Chinese");
  table->loads["Chinese"](Compile());
  sign.SetEnabled(false);
  // No change happened while it was off, so enabling adds no translation. The later switch to
  // English does happen while it is off and is made up for on the next enabling.
  sign.SetEnabled(true);
  sign.SetEnabled(false);
  I18N::SetLanguage("English");
  EXPECT_THAT(sign.shown, ElementsAre("Sword", "宝剑"));
  sign.SetEnabled(true);
  EXPECT_THAT(sign.shown, ElementsAre("Sword", "宝剑", "Sword"));
}

}  // namespace
}  // namespace Halcyra
