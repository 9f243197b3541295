// Fuzz target of the text source of the import/export engine: arbitrary bytes read as a delimited text
// (the first byte chooses the separator and the heading lines skipped), its columns listed, each
// associated with a typed field in turn, and the whole imported with a handler that reads every
// problem's message; each line is also cut, written back and cut again, which must give the same fields.
//
// A text that is not text is refused with ETexteImportIllisible; no other exception may escape. A
// crash, an exception escaping, or a line whose fields change through writing is a finding.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "exchange/importexport/champs_types_import.h"
#include "exchange/importexport/lignes_delimitees.h"
#include "exchange/importexport/sources_texte.h"

namespace {

using namespace nv;

// One field of each kind, the columns associated in turn.
class TImportFuzz : public TImport {
  NV_CLASSE(TImportFuzz, TImport)
 public:
  void DeclarerChamps() override {
    AjouterChamp(Creer<TChampImportString>("Chaine", true, 8, 2));
    AjouterChamp(Creer<TChampImportInteger>("Entier", false));
    AjouterChamp(Creer<TChampImportDouble>("Reel", false));
    AjouterChamp(Creer<TChampImportDate>("Date", false));
    auto* duree = Creer<TChampImportDuree>("Duree", false);
    duree->FDureePasHoraire = TypeDuree::CreerDepuisEntier(30, TypeDuree::UnitesMinutes);
    AjouterChamp(duree);
    AjouterChamp(Creer<TChampImportListe>("Liste", false, 4));
    AjouterChamp(Creer<TChampImportBoolean>("Booleen", false));
    auto* multi = Creer<TChampImportMulti>("Multi", false);
    multi->InitSousChamps('/', {"Un", "Deux"}, {2, 3});
    AjouterChamp(multi);
    AjouterChamp(Creer<TChampImportTelephone>("Telephone", false));
    AjouterChamp(Creer<TChampImportSalles>("Salles", false));
  }
  void DebuterImport(TCorrespondanceImport*) override {}
  void ValiderEtTransfererImport(TCorrespondanceImport*, const TypeHandlerImportExport&) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const char separateurs[] = {';', ',', '\t', '|'};
  const char separateur = separateurs[data[0] % 4];
  const int32_t entetes = (data[0] >> 2) % 3;
  const std::string octets(reinterpret_cast<const char*>(data) + 1, size - 1);
  TStringStream flux(octets);
  TOptionsFormatImportExport format;
  format.FSeparateurListe = ',';
  TSourceImportTxt source(&flux, separateur, entetes, &format);
  UniqueObjet<TImportFuzz> table(Creer<TImportFuzz>());
  TCorrespondanceImport* corresp = nullptr;
  size_t messages = 0;
  try {
    source.InitialiserCorrespondance(corresp);
    UniqueObjet<TCorrespondanceImport> possede(corresp);
    if (corresp)
      for (int32_t i = 0; i < corresp->NbChampsSources(); ++i) {
        TChampImportExport* champ = table->GetChamp(i % table->GetNbChamps());
        corresp->Associer(corresp->GetChampSource(i), static_cast<TChampImport*>(champ));
      }
    TCorrespondanceImport vide(true);
    table->LancerImport(&source, corresp ? corresp : &vide,
                        [&](TypeCodeValidationImportExport, TObject*, const EExceptionImportExport* AExcept, int32_t) {
                          if (AExcept) messages += AExcept->Message().size();
                        });
  } catch (const ETexteImportIllisible&) {
    return 0;
  }
  // Cutting, writing and cutting again gives the same fields.
  const std::string& texte = octets;
  size_t debut = 0;
  for (size_t i = 0; i <= texte.size(); ++i) {
    if (i < texte.size() && texte[i] != '\n' && texte[i] != '\r') continue;
    const std::vector<std::string> champs =
        DecouperLigneDelimitee(std::string_view(texte).substr(debut, i - debut), separateur);
    if (DecouperLigneDelimitee(EcrireLigneDelimitee(champs, separateur), separateur) != champs) __builtin_trap();
    debut = i + 1;
  }
  return messages > size * 1000 + 100000 ? 1 : 0;
}
