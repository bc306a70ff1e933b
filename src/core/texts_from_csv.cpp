#include "core/texts_from_csv.h"

#include <map>

#include "core/global_settings.h"
#include "engine/base/log.h"
#include "engine/base/ordered_map.h"
#include "engine/base/per_run.h"
#include "engine/base/problems.h"
#include "engine/base/strings.h"
#include "engine/resources/resources.h"

namespace grubbin {
namespace {

constexpr auto kNowhere = std::string_view::npos;

struct Table {
  std::map<std::string, OrderedMap<std::string>, std::less<>> textsList;
  std::vector<std::string> ids;
  /// The header row: the code of each column.
  std::vector<std::string> columns;
};

PerRun<Table> table;

// A last field of a single character is read too: a one-character text would otherwise show as missing.
std::vector<std::string> ReadRow(std::string_view line) {
  std::vector<std::string> fields;
  while (!line.empty()) {
    const bool quoted = line.starts_with('"');
    const std::size_t end = quoted ? line.find('"', 1) : line.find(',');
    if (quoted) {
      fields.emplace_back(end == kNowhere ? "" : line.substr(1, end - 1));
    } else {
      fields.emplace_back(line.substr(0, end));
    }
    if (end == kNowhere) break;
    line.remove_prefix(std::min(line.size(), end + (quoted ? 2 : 1)));
  }
  return fields;
}

// A spreadsheet writes it after a quote or a byte-order mark, which is one character of three bytes.
bool IsSeparatorHint(std::string_view line) {
  std::size_t second = 1;
  while (second < line.size() && (line[second] & 0xC0) == 0x80) ++second;
  return second < line.size() && line.substr(second).starts_with("sep=");
}

/// False when the row does not fit the header, which ends the load.
bool AddRow(const std::vector<std::string>& fields) {
  if (fields.size() < 2 || fields.front().empty()) return true;
  const std::string& id = fields.front();
  if (table->columns.empty() && id == "id") table->columns = fields;

  const auto [entry, isNew] = table->textsList.try_emplace(id);
  if (!isNew) {
    LogInfo("Load CSV Error: two the same id: {}", id);
    return true;
  }
  table->ids.push_back(id);
  for (std::size_t k = 1; k < fields.size(); ++k) {
    if (k >= table->columns.size() || entry->second.Contains(table->columns[k])) {
      ReportProblem("Texts bład w id: {}", id);
      return false;
    }
    entry->second[table->columns[k]] = fields[k];
  }
  return true;
}

std::string WithIcons(std::string_view text) {
  constexpr std::string_view kOpening = "[ico=";
  std::string result;
  for (std::size_t from, to; (from = text.find(kOpening)) != kNowhere && (to = text.find(']', from)) != kNowhere;) {
    const std::size_t name = from + kOpening.size();
    result += fmt::format(R"({}<size=150%><sprite name="{}"><size=100%><line-height=100%>)", text.substr(0, from),
                          text.substr(name, to - name));
    text.remove_prefix(to + 1);
  }
  return result.append(text);
}

}  // namespace

void TextsFromCSV::LoadCSV(std::string_view name) {
  const auto csv = Resources::LoadText(name);
  if (!csv) ReportProblem("there is no text table '{}'", name);
  LoadFromText(csv.value_or(""));
}

void TextsFromCSV::LoadFromText(std::string_view csv) {
  *table = {};
  bool first = true;
  for (const std::string& line : Split(ReplaceAll(csv, "\r", "\n"), '\n')) {
    const bool skipped = std::exchange(first, false) ? IsSeparatorHint(line) : line.starts_with('<');
    if (!skipped && !AddRow(ReadRow(line))) return;
  }
}

bool TextsFromCSV::AreTextsLoaded() { return !table->textsList.empty(); }

void TextsFromCSV::LoadUnlessLoaded() {
  if (!AreTextsLoaded()) LoadCSV(kTable);
}

// Either miss is a problem rather than a log line, so that a text nobody wrote fails a test before a player sees it.
std::string TextsFromCSV::GetText(std::string_view id, std::string_view language, bool formatted) {
  const auto entry = table->textsList.find(id);
  if (entry == table->textsList.end()) {
    ReportProblem("TextsFromXML missing text id:{}", id);
    return fmt::format("MISSING TXT: {}", id);
  }
  const std::string* text = entry->second.Find(language);
  if (!text) {
    const std::string marker = fmt::format("#id:'{}' in language:{} is missing", id, language);
    ReportProblemText(marker);
    return marker;
  }
  return ReplaceAll(formatted ? WithIcons(*text) : *text, "[br]", "\n");
}

bool TextsFromCSV::HasText(std::string_view id) { return table->textsList.contains(id); }

const std::vector<std::string>& TextsFromCSV::Ids() { return table->ids; }

std::string Localised(std::string_view id) {
  TextsFromCSV::LoadUnlessLoaded();
  return TextsFromCSV::GetText(id, GlobalSettings::Language(), true);
}

}  // namespace grubbin
