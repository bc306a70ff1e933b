// Assembles the text table from content/Texts/<language>/<topic>.yaml: assemble-texts <content folder> <table.csv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>

#include "core/global_settings.h"
#include "engine/base/problems.h"
#include "engine/base/strings.h"
#include "engine/resources/data.h"
#include "engine/resources/resources.h"

namespace grubbin {
namespace {

/// The entries of all of a language's files, in the order written.
std::vector<const Data*> EntriesOf(std::string_view language) {
  std::vector<const Data*> entries;
  for (const std::string& path : Resources::List(fmt::format("Texts/{}", language), ".yaml")) {
    const Data* file = Resources::LoadData(path);
    // A file that cannot be loaded stops the run, with the first noted problem as the message.
    if (!file) throw std::runtime_error(TakeProblems().at(0));
    for (const Data& entry : file->Entries()) entries.push_back(&entry);
  }
  return entries;
}

std::string Field(const Data& entry) {
  const std::string& text = entry.AsText();
  if (text.empty()) entry.Fail("is empty");
  // Fields are quoted but nothing in them is escaped, so a quote or line break would spoil the
  // row. A comma does no harm inside the quotes.
  if (text.find_first_of("\"\r\n") != std::string::npos) entry.Fail("holds a straight quote or a real line break");
  return '"' + text + '"';
}

// `rows` holds each id's entries in the order of kLanguages, so a row's size tells how many
// columns it has. The map sorts by id, so `english` is kept for the written order.
std::string AssembleTable() {
  const std::vector<const Data*> english = EntriesOf(kLanguages.front());
  std::map<std::string, std::vector<const Data*>> rows;
  for (const Data* entry : english) {
    if (entry->Key().find_first_of("<,\"") != std::string::npos) entry->Fail("an id holds no comma, quote or '<'");
    if (!rows.try_emplace(entry->Key(), 1, entry).second) entry->Fail("stands in another file too");
  }
  for (std::size_t column = 1; column < kLanguages.size(); ++column) {
    for (const Data* entry : EntriesOf(kLanguages[column])) {
      const auto row = rows.find(entry->Key());
      // Fail must not return here, since the next line reads through `row`.
      if (row == rows.end()) entry->Fail("has no English text");
      // In column 1 a row starts with one entry and has two once its text is added, so a second
      // text for the same id finds 2 > 1.
      if (row->second.size() > column) entry->Fail("stands in another file too");
      row->second.push_back(entry);
    }
    // The game has no fall-back, so a gap must stop the build.
    for (const Data* entry : english) {
      // Each row has to be full before the next language is read, or later texts would land in the
      // wrong column.
      if (rows[entry->Key()].size() > column) continue;
      entry->Fail(fmt::format("has no translation in Texts/{}/", kLanguages[column]));
    }
  }

  std::string table = fmt::format("id,{}\n", fmt::join(kLanguages, ","));
  for (const Data* entry : english) {
    table += entry->Key();
    for (const Data* text : rows[entry->Key()]) table += ',' + Field(*text);
    table += '\n';
  }
  return table;
}

}  // namespace
}  // namespace grubbin

int main(int argc, char** argv) {
  try {
    if (argc != 3) throw std::runtime_error("usage: assemble-texts <content folder> <table.csv>");
    grubbin::Resources::Mount({argv[1]}, {});
    // Assembled in full before the file is opened, so a fault in the texts leaves an existing
    // table untouched.
    const std::string table = grubbin::AssembleTable();
    // Binary mode keeps '\n' as it is on every platform, and the flush brings out a write error
    // while the stream can still be tested.
    if (!(std::ofstream(argv[2], std::ios::binary) << table << std::flush))
      throw std::runtime_error("cannot write the table");
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
