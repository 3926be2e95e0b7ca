// File dialog filters as the program writes them ("KeelWar Files|*.kwr", pairs of description
// and masks, masks separated by ';'), in Qt's form ("KeelWar Files (*.kwr)", ";;" between).
#pragma once

#include <QString>
#include <string_view>

namespace kw::shell {

QString QtFileFilter(std::string_view filter);

}  // namespace kw::shell
