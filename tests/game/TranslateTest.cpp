// Texts in the player's language: a pattern's parts go where the translation puts them, and
// without a translator every text stays as the code writes it.
#include <gtest/gtest.h>

#include "game/Translate.h"
#include "ui/MainWindowTexts.h"

namespace kw {
namespace {

TEST(Translate, APatternTakesItsPartsWhereverTheLanguagePutsThem) {
  struct Case {
    const char* pattern;
    std::string expected;
  } cases[] = {
      {"%1 you sunk %2s %3!", "Anna you sunk Beas Destroyer!"},
      {"%3 von %2 versenkt, %1!", "Destroyer von Bea versenkt, Anna!"},
      {"%1 %1", "Anna Anna"},
      {"100%% %1", "100% Anna"},
      {"%4 and %", "%4 and %"},  // no such part, and a lone sign, stay as written
  };
  for (const Case& c : cases)
    EXPECT_EQ(Fill(c.pattern, {"Anna", "Bea", "Destroyer"}), c.expected) << c.pattern;
  // A part that holds a pattern's sign is not read again.
  EXPECT_EQ(Fill("%1 and %2", {"%2", "B"}), "%2 and B");
}

TEST(Translate, WithoutATranslatorTheTextsAreTheCodesAndWithOneTheTranslations) {
  EXPECT_EQ(SunkText("Anna", "Bea", "Destroyer"), "Anna you sunk Beas Destroyer!");
  SetTranslator([](std::string_view source) -> std::string {
    if (source == "%1 you sunk %2s %3!") return "%1, du hast %2s %3 versenkt!";
    if (source == "Destroyer") return "Zerstörer";
    return std::string(source);
  });
  EXPECT_EQ(SunkText("Anna", "Bea", "Destroyer"), "Anna, du hast Beas Zerstörer versenkt!");
  EXPECT_EQ(Tr(kHitText), "Hit!") << "a text the translator does not know";
  SetTranslator(nullptr);
  EXPECT_EQ(SunkText("Anna", "Bea", "Destroyer"), "Anna you sunk Beas Destroyer!");
}

}  // namespace
}  // namespace kw
