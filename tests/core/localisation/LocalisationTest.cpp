/*
 * Checks how texts are found by language and key. Write puts a language file among the test's
 * assets, SetLanguage or ReadLanguageFile loads it, and the getters walk its groups along a dotted
 * key. A key that leads to no text gives the fallback text and does not throw. The last test goes
 * over the real assets instead.
 */
#include "core/localisation/LocalisationManager.h"
#include "platform/storage/Resources.h"
#include "support/EngineTest.h"

#include <regex>

using NuLocalisation::Localisation::LocalisationManager;

namespace {

const std::string NOT_FOUND = LocalisationManager::FALLBACK_TEXT;

class LocalisationTest : public EngineTest {
protected:
    // The text is raw JSON and goes in without quotes. The locale inside the file is the id unless
    // one is given, which lets a test make the two differ.
    void Write(const std::string& id, const std::string& text, int version = 1, const std::string& locale = "") {
        WriteAsset("Configs/Localisation/Localisation_" + id + ".txt",
                   fmt::format(R"({{"version": {}, "locale": "{}", "text": {}}})", version,
                               locale.empty() ? id : locale, text));
    }

    LocalisationManager texts;
};

TEST_F(LocalisationTest, FallsBackToTheBaseLanguageAndThenToEnglish) {
    EXPECT_EQ(texts.GetString("Generic.GameName"), NOT_FOUND);
    Write("pt", R"({"Generic": {"GameName": "Crista"}})");
    Write("fr", R"({"Generic": {"GameName": "Crête"}})", 1, "fr_FR");
    // The order matters. The file for "fr" calls itself "fr_FR", so asking for "fr" finds no such
    // language and the Portuguese of the case before stays. "pt_BR" falls back to "pt", while "xx"
    // and "_pt" have no base to use and get English.
    const std::pair<std::string, std::string> cases[] = {{"pt_BR", "Crista"},    {"xx", "Crest Rider"},
                                                         {"_pt", "Crest Rider"}, {"pt", "Crista"},
                                                         {"fr", "Crista"},       {"fr_FR", "Crête"}};
    for (const auto& [id, name] : cases) {
        texts.SetLanguage(id);
        EXPECT_EQ(texts.GetString("Generic.GameName"), name) << id;
    }
}

TEST_F(LocalisationTest, OnlyAHigherVersionReplacesALoadedLanguage) {
    Write("pt", R"({"Key": "old"})", 3);
    texts.SetLanguage("pt");
    // The text differs but the version does not, so the file is not taken. Version 4 is.
    Write("pt", R"({"Key": "new"})", 3);
    EXPECT_FALSE(texts.ReadLanguageFile("pt"));
    Write("pt", R"({"Key": "new"})", 4);
    texts.SetLanguage("pt");
    EXPECT_EQ(texts.GetString("Key"), "new");
    EXPECT_EQ(texts.GetCurrentVersion(), 4);
}

TEST_F(LocalisationTest, KeysWalkGroupsAndAFaultKeepsWhatCameBefore) {
    // The number is no valid entry. Reading stops there, so "Late" is missing while what came
    // before it is kept.
    Write("pt", R"({"Group": {"Text": "a", "Names": ["x", "y"], "None": [], "Bad": 1, "Late": "b"}})");
    texts.SetLanguage("pt");
    EXPECT_EQ(texts.GetString("Group.Text"), "a");
    for (const char* key : {"", "Group", "Group.", "Group.Text.More", "Group.Names", "Group.Late"})
        EXPECT_EQ(texts.GetString(key), NOT_FOUND) << key;
    EXPECT_TRUE(texts.ContainsKey("Group"));
    // ContainsKey answers for groups, and a text is not one.
    EXPECT_FALSE(texts.ContainsKey("Group.Text"));

    EXPECT_EQ(texts.GetArrayCount("Group.Names"), 2);
    EXPECT_EQ(texts.GetArrayEntry("Group.Names", 1), "y");
    EXPECT_THROW(texts.GetArrayEntry("Group.Names", -1), std::out_of_range);
    EXPECT_THAT(texts.GetArrayRandomEntry("Group.Names"), testing::AnyOf("x", "y"));
    EXPECT_EQ(texts.GetArrayRandomEntry("Group.None"), NOT_FOUND);

    WriteAsset("Configs/Localisation/Localisation_de.txt", "not JSON");
    EXPECT_FALSE(texts.ReadLanguageFile("de"));
}

TEST_F(LocalisationTest, EveryLabelInTheAssetsHasAnEnglishText) {
    texts.SetLanguage("en");
    // The first capture is the key between the quotes.
    const std::regex label(R"re("stringKey": *"([^"]*)")re");
    int labels = 0;
    for (const char* folder : {"UI", "Prefabs"}) {
        for (const std::string& name : Resources::List(folder)) {
            // The content needs a name of its own, because the matches point into it.
            const std::string content = *Resources::Read(name);
            for (std::sregex_iterator match(content.begin(), content.end(), label), end; match != end;
                 ++match, ++labels)
                EXPECT_NE(texts.GetString((*match)[1]), NOT_FOUND) << name << ": " << (*match)[1];
        }
    }
    // Without this, a pattern that matched nothing would let the test pass.
    EXPECT_GT(labels, 0);
}

} // namespace
