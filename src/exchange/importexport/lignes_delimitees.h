// One line of delimited text cut into fields, and fields written as one line: the rules of the text
// sources and target, and of the list and multi fields with their own separator.
//
// Cutting: the separator alone separates fields (blanks belong to them) and the double quote quotes.
// An empty line gives no field. A field that starts with a double quote runs to the next lone double
// quote (a doubled one stands for one; the quotes are removed; never closed, it takes the rest of the
// line); what follows the closing quote up to the next separator starts a new field. A separator at the
// very end gives a last, empty field, two in a row an empty field between them.
// Writing: the fields joined by the separator; one holding a double quote or the separator is written
// between double quotes, each double quote inside doubled; a line of exactly one empty field is "".
//
// Pure functions; any thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nv {

void DecouperLigneDelimitee(std::string_view ALigne, char ASeparateur, std::vector<std::string>& AChamps);
std::vector<std::string> DecouperLigneDelimitee(std::string_view ALigne, char ASeparateur);
std::string EcrireLigneDelimitee(const std::vector<std::string>& AChamps, char ASeparateur);

}  // namespace nv
