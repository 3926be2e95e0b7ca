// The texts a player reads, in the player's language. Each is written in English in the code,
// marked with KW_TR so that tools/texts.py finds it for the translators; the program installs
// the translator of the language chosen (Qt's, in the shell) and Tr gives a text's translation,
// or the text itself where there is none. Texts that join names or numbers to words are
// patterns ("%1 place your ships."), translated whole and filled in after, so that each
// language orders the parts its own way.
//
// Never translated: the files, the wire texts, the media names and the players' names; none of
// them is marked.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The English source of a text a player reads; it reads as the text itself.
#define KW_TR(text) text

namespace kw {

using Translator = std::string (*)(std::string_view source);

// The program's translator; none gives every text as it is written.
void SetTranslator(Translator translator);

std::string Tr(std::string_view source);

// The pattern with %1, %2, ... replaced by the parts, in the order given; "%%" is a "%".
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> parts);

// Tr, then Fill.
inline std::string TrFill(std::string_view pattern, std::initializer_list<std::string_view> parts) {
  return Fill(Tr(pattern), parts);
}

}  // namespace kw
