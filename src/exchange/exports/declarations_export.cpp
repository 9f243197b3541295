// The declarations of the export's files and the writing of their values (declarations_export.h).
#include "exchange/exports/declarations_export.h"

#include <cmath>
#include <cstring>
#include <string_view>

namespace nv {

// Makes typed values, writes them into the current dBase record and turns a declaration into a
// file. A getter's value carries its kind, and EcrireValeurExport picks the writer from that kind;
// the overload taking a field handles common cases directly and hands the rest to the one that
// works by name. DefinirFichier creates the fields first, then Construire gives the file its three
// actions, which fill the records.
TValeurChampExport ValeurRien() { return {}; }

TValeurChampExport ValeurNombre(int64_t AValeur) {
  TValeurChampExport v;
  v.G = TValeurChampExport::Genre::Nombre;
  // The cast keeps the value modulo 2^32, so 4294967301 becomes 5; a double holds the 32-bit
  // result exactly.
  v.Nombre = static_cast<double>(static_cast<uint32_t>(AValeur));
  return v;
}

TValeurChampExport ValeurArrondie(double AValeur) {
  TValeurChampExport v;
  v.G = TValeurChampExport::Genre::Nombre;
  // Halves go away from zero, so 2.5 gives 3 and -2.5 gives -3; an infinity or a NaN becomes 0.
  v.Nombre = std::isfinite(AValeur) ? std::round(AValeur) : 0;
  return v;
}

// Gives a number for a numeric field; ValeurOctet is the one for a logical field.
TValeurChampExport ValeurBooleen(bool AValeur) { return ValeurNombre(AValeur ? 1 : 0); }

TValeurChampExport ValeurTexte(std::string AValeur) {
  TValeurChampExport v;
  v.G = TValeurChampExport::Genre::Texte;
  v.Texte = std::move(AValeur);
  return v;
}

TValeurChampExport ValeurTexteBrut(std::string AValeur) {
  TValeurChampExport v = ValeurTexte(std::move(AValeur));
  v.G = TValeurChampExport::Genre::TexteBrut;
  return v;
}

TValeurChampExport ValeurDate(TDateTime AValeur) {
  TValeurChampExport v;
  v.G = TValeurChampExport::Genre::Date;
  v.Date = AValeur;
  return v;
}

TValeurChampExport ValeurOctet(bool AValeur) {
  TValeurChampExport v;
  v.G = TValeurChampExport::Genre::Octet;
  v.Nombre = AValeur ? 1 : 0;
  return v;
}

void EcrireValeurExport(TFichierDBase& AFichier, const std::string& ANomChamp, const TValeurChampExport& AValeur) {
  using G = TValeurChampExport::Genre;
  switch (AValeur.G) {
    // The record is not touched, so the field keeps what it already holds.
    case G::Rien: return;
    case G::Nombre: EcrireNombreDBase(AFichier, ANomChamp, AValeur.Nombre); return;
    case G::Texte: EcrireChaineDBase(AFichier, ANomChamp, AValeur.Texte, true); return;
    case G::TexteBrut: EcrireChaineDBase(AFichier, ANomChamp, AValeur.Texte, false); return;
    case G::Date: EcrireDateDBase(AFichier, ANomChamp, AValeur.Date); return;
    case G::Octet: EcrireBooleenDBase(AFichier, ANomChamp, AValeur.Nombre != 0 ? 0x01 : 0x00); return;
  }
}

void EcrireValeurExport(TFichierDBase& AFichier, TInfoChampDBase* AChamp, const std::string& ANomChamp,
                        const TValeurChampExport& AValeur) {
  using G = TValeurChampExport::Genre;
  // Both the field and the value must be text; a mismatch goes on to the writer by name. The last
  // argument asks for the code-page conversion, which raw text does without.
  if (AChamp && AChamp->Genre() == DBCHAINE && (AValeur.G == G::Texte || AValeur.G == G::TexteBrut))
    return AChamp->EcrireValeur(AValeur.Texte, AValeur.G == G::Texte);
  // Below 1e15 a whole double is exact and fits int64_t, and a NaN fails the comparison.
  if (AChamp && AChamp->Genre() == DBNUM && AChamp->Dont() == 0 && AValeur.G == G::Nombre &&
      std::fabs(AValeur.Nombre) < 1e15 && std::nearbyint(AValeur.Nombre) == AValeur.Nombre) {
    // The digits right-aligned in the width, as the writer's text of a whole number gives them.
    const int64_t entier = static_cast<int64_t>(AValeur.Nombre);
    // The magnitude is taken in unsigned arithmetic, where negation cannot overflow.
    uint64_t reste = entier < 0 ? 0 - static_cast<uint64_t>(entier) : static_cast<uint64_t>(entier);
    char chiffres[24];
    size_t n = sizeof chiffres;
    // Digits are stored from the end of the buffer backwards; the loop runs once even for 0, which
    // gives "0".
    do {
      chiffres[--n] = static_cast<char>('0' + reste % 10);
      reste /= 10;
    } while (reste != 0);
    if (entier < 0) chiffres[--n] = '-';
    const size_t longueur = sizeof chiffres - n, largeur = AChamp->TailleChamp();
    // The offset is applied to this file's record, so AChamp must be a field of AFichier.
    char* champ = AFichier.Article().data() + AChamp->OffsetDansArticle();
    if (longueur >= largeur) {
      std::memcpy(champ, chiffres + n, largeur);
    } else {
      // 42 in a width of 5 becomes three spaces and "42".
      std::memset(champ, ' ', largeur - longueur);
      std::memcpy(champ + largeur - longueur, chiffres + n, longueur);
    }
    return;
  }
  EcrireValeurExport(AFichier, ANomChamp, AValeur);
}

IPtr<TFichierDBase> TDeclarationFichierExport::DefinirFichier() const {
  IPtr<TFichierDBase> fichier = CreerFichierDBase(FNom);
  for (const TChampExport& c : FChamps) DefinirChampDBase(c.Nom, c.Genre, c.Largeur, 0, *fichier, c.Description);
  return fichier;
}

IPtr<IFluxImportExport> TFichierActionsExport::Construire(TBaseXiZYV& ABase) const {
  IPtr<TFichierDBase> fichier = DefinirFichier();
  const auto action = [&ABase](const TAction& AAction) -> TypeActionDBase {
    // An action left empty stays empty, since a wrapper around it would throw when called.
    if (!AAction) return {};
    // The base and the declaration's own action are captured by reference, so both must outlive
    // the calls.
    return [&ABase, &AAction](TFichierDBase& AFichier) { return AAction(AFichier, ABase); };
  };
  return fichier->RemplirContenu(action(FAvant), action(FArticle), action(FApres));
}

}  // namespace nv
