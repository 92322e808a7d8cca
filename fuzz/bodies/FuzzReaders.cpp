// The readers' targets: tables, saved records, SVG sizes and scenario scripts.

#include <array>
#include <exception>
#include <string>

#include "FuzzTargets.h"
#include "data/CommonTable.h"
#include "data/JsonBind.h"
#include "data/Tables.h"
#include "engine/driver/ScriptParser.h"
#include "engine/io/SvgSize.h"
#include "state/AccountInfo.h"
#include "state/ConfigInfo.h"
#include "state/StateJson.h"

namespace lm::fuzz {
namespace {

template <class T>
void ReadTable(std::string_view text) {
  T table;
  try {
    json::FromText(text, table);
  } catch (const std::exception&) {
    // A refused table is the reader doing its job.
  }
}

using TableReader = void (*)(std::string_view);
template <class... T>
constexpr std::array<TableReader, sizeof...(T)> ReadersOf(TableList<T...>) {
  return {ReadTable<T>...};
}
// One reader per table, in boot order (an input's first byte picks one).
constexpr auto kTableReaders = ReadersOf(AllTables{});

// Reads `text` as T; when it is one, its compact and indented texts must read back to the same
// compact text.
template <class T>
void RoundTrip(std::string_view text) {
  T first;
  try {
    first = StateJson::Read<T>(text);
  } catch (const std::exception&) {
    return;
  }
  const std::string written = StateJson::Write(first);
  try {
    if (StateJson::Write(StateJson::Read<T>(written)) != written) Broken("the compact text does not read back the same");
    if (StateJson::Write(StateJson::Read<T>(StateJson::WriteIndented(first))) != written)
      Broken("the indented text does not read back the same");
  } catch (const std::exception& e) {
    Broken(std::string("a written text is refused: ") + e.what());
  }
}

}  // namespace

void Table(std::string_view input) {
  if (input.empty()) return;
  const auto pick = static_cast<unsigned char>(input[0]) % std::size(kTableReaders);
  kTableReaders[pick](input.substr(1));
}

void SavedRecord(std::string_view input) {
  if (input.empty()) return;
  if (static_cast<unsigned char>(input[0]) % 2 == 0) {
    RoundTrip<AccountInfo>(input.substr(1));
  } else {
    RoundTrip<ConfigInfo>(input.substr(1));
  }
}

void Svg(std::string_view input) { (void)SvgSize::Of(input); }

void Script(std::string_view input) { (void)ScriptParser::Parse(input); }

}  // namespace lm::fuzz
