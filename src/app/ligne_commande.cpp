// The command line with its "--" separator (see ligne_commande.h).
#include "app/ligne_commande.h"

#include <fstream>
#include <iterator>

namespace nv {

namespace {

// Holds the command line in process-wide items that are filled on first use, either from the
// system or by DefinirLigneDeCommande. ParamCount finds the separator once and caches the result
// here, where -1 means not computed yet. ParamStr and ValeurParam stay within that count, while
// ParamsDbg searches the items itself.
int32_t GNombreParams = -1;
bool GItemsDefinis = false;
std::vector<std::string> GItems;

std::vector<std::string> LireLigneDuProcessus() {
  std::ifstream fichier("/proc/self/cmdline", std::ios::binary);
  const std::string contenu((std::istreambuf_iterator<char>(fichier)), std::istreambuf_iterator<char>());
  std::vector<std::string> items;
  size_t debut = 0;
  while (debut < contenu.size()) {
    size_t fin = contenu.find('\0', debut);
    // Items end with a null character, and a last one without it runs to the end of the contents.
    // Empty arguments are kept: a, null, null, b gives "a", "" and "b".
    if (fin == std::string::npos) fin = contenu.size();
    items.push_back(contenu.substr(debut, fin - debut));
    debut = fin + 1;
  }
  return items;
}

const std::vector<std::string>& Items() {
  if (!GItemsDefinis) {
    GItems = LireLigneDuProcessus();
    GItemsDefinis = true;
  }
  return GItems;
}

int32_t NombreItemsApresProgramme() {
  const size_t n = Items().size();
  // The test for zero keeps the unsigned subtraction from wrapping round when there are no items.
  return n == 0 ? 0 : static_cast<int32_t>(n - 1);
}

}  // namespace

int32_t TCmdLine::ParamCount() {
  if (GNombreParams <= 0) {
    const int32_t total = NombreItemsApresProgramme();
    GNombreParams = total;
    for (int32_t i = 1; i <= total; ++i)
      if (Items()[static_cast<size_t>(i)] == SeparateurParamsDbg) {
        GNombreParams = i;
        break;
      }
  }
  return GNombreParams;
}

std::string TCmdLine::ParamStr(int32_t APosition) {
  // The last test matters when there are no items at all: ParamCount is then 0, and position 0
  // would otherwise pass.
  if (APosition < 0 || APosition > ParamCount() || static_cast<size_t>(APosition) >= Items().size()) return {};
  return Items()[static_cast<size_t>(APosition)];
}

std::vector<std::string> TCmdLine::ParamsDbg() {
  const std::vector<std::string>& items = Items();
  // ParamCount could not be used here: it is 2 both for "-a --" and for "-a x", so it does not
  // tell whether a separator exists.
  for (size_t i = 1; i < items.size(); ++i)
    if (items[i] == SeparateurParamsDbg)
      return std::vector<std::string>(items.begin() + static_cast<std::ptrdiff_t>(i) + 1, items.end());
  return {};
}

bool TCmdLine::ValeurParam(const std::string& aCommutateur, std::string& aValeur) {
  const int32_t nombre = ParamCount();
  for (int32_t i = 0; i <= nombre; ++i) {
    const std::string item = ParamStr(i);
    if (item == "-" + aCommutateur || item == "/" + aCommutateur) {
      // The next item is taken as it is, even if it looks like a switch: for "-a -b", the value of
      // a is "-b".
      aValeur = ParamStr(i + 1);
      return true;
    }
  }
  return false;
}

void TCmdLine::DefinirLigneDeCommande(const std::vector<std::string>& AItems) {
  GItems = AItems;
  GItemsDefinis = !AItems.empty();
  GNombreParams = -1;
}

}  // namespace nv
