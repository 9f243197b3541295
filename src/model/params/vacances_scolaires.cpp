// The school holidays of a zone, read from "vacances.xml".
#include "model/params/vacances_scolaires.h"

#include <libxml/tree.h>
#include <libxml/xpath.h>

#include <cmath>
#include <exception>
#include <filesystem>
#include <memory>

#include "core/document_xml.h"
#include "core/fichiers.h"
#include "core/journaux_evenements.h"
#include "kernel/net_fichier.h"

namespace nv {

namespace {

// A date attribute that is not "yyyy-mm-dd".
struct TDateIncorrecte {
  std::string Texte;
};

// The parts stay beside the encoded date because ChargerVacances compares years and months
// directly.
struct TDateLue {
  int Annee = 0, Mois = 0, Jour = 0;
  TDateTime Date = 0;
};

// Reads digits only, so a sign or a blank throws. The caller must make sure the range lies inside
// the text, as LireDate does with its length test; the exception carries the whole text for the
// journal.
int Chiffres(const std::string& ATexte, size_t ADebut, size_t ALongueur) {
  int valeur = 0;
  for (size_t i = ADebut; i < ADebut + ALongueur; ++i) {
    const char c = ATexte[i];
    if (c < '0' || c > '9') throw TDateIncorrecte{ATexte};
    valeur = valeur * 10 + (c - '0');
  }
  return valeur;
}

// The date of "yyyy-mm-dd" (the characters after the tenth are not read).
TDateLue LireDate(const std::string& ATexte) {
  if (ATexte.size() < 10) throw TDateIncorrecte{ATexte};
  TDateLue date;
  date.Annee = Chiffres(ATexte, 0, 4);
  date.Mois = Chiffres(ATexte, 5, 2);
  date.Jour = Chiffres(ATexte, 8, 2);
  if (!TryEncoderDate(date.Annee, date.Mois, date.Jour, date.Date)) throw TDateIncorrecte{ATexte};
  return date;
}

// A missing attribute gives an empty text, which LireDate then refuses as too short. The value
// returned by libxml2 is an allocated copy, hence the xmlFree.
std::string Attribut(xmlNodePtr ANoeud, const char* ANom) {
  xmlChar* valeur = xmlGetProp(ANoeud, reinterpret_cast<const xmlChar*>(ANom));
  if (!valeur) return {};
  std::string texte(reinterpret_cast<const char*>(valeur));
  xmlFree(valeur);
  return texte;
}

// Runs inside the exception handlers of ChargerVacances, itself called by the constructor: a
// journal failure is swallowed here, otherwise it would escape the constructor.
void JournaliserFichierIncorrect(const std::string& AFichier, const std::string& ACause) {
  try {
    if (IPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
      journaux->AjouterEvenement(CategorieJournalBase, PrioriteAnomalie, MsgFichierVacancesIncorrect,
                                 AFichier + " : " + ACause, 1);
  } catch (...) {
  }
}

struct TLibererContexte {
  void operator()(xmlXPathContextPtr p) const { xmlXPathFreeContext(p); }
};
struct TLibererResultat {
  void operator()(xmlXPathObjectPtr p) const { xmlXPathFreeObject(p); }
};

}  // namespace

// The table is indexed by the enumeration's ordinal, so a new zone needs its label at the same
// position. ChargerVacances compares the label exactly with the file's attribute.
std::string LibelleZoneDeVacances(TypeZoneDeVacances AZone) {
  static constexpr const char* Libelles[] = {
      "",       "A",       "B",       "C",         "Corse",     "Guadeloupe",       "Martinique",
      "Guyane", "Réunion", "Mayotte", "Calédonie", "Polynésie", "StPierreMiquelon", "WallisFutuna"};
  const auto i = static_cast<size_t>(AZone);
  return i < std::size(Libelles) ? Libelles[i] : "";
}

bool ZoneSurAnneeCivile(TypeZoneDeVacances AZone) {
  return AZone == TypeZoneDeVacances::ZoneCaledonie || AZone == TypeZoneDeVacances::ZoneWallisFutuna;
}

TRecuperateurDatesAnneeScolaireZone::TRecuperateurDatesAnneeScolaireZone(TypeZoneDeVacances AZone, TDateTime ADateDebut,
                                                                         TDateTime ADateLimite,
                                                                         const std::string& AFichier)
    : FZone(AZone) {
  int annee = 0, mois = 0, jour = 0;
  DecoderDate(ADateDebut, annee, mois, jour);
  // The calendar's first and last years leave no room for the years around them: no period.
  if (annee < 2 || annee > 9998) {
    // The year is still recorded, while the empty period list makes both date getters return 0
    // before they encode a neighbouring year.
    FAnneePourCalcul = static_cast<uint16_t>(annee);
    return;
  }
  if (ZoneSurAnneeCivile(AZone)) {
    const TDateTime debutAnnee = EncoderDate(annee, 1, 1);
    const TDateTime debutSuivante = EncoderDate(annee + 1, 1, 1);
    // For 1 September 2023, 1 January 2024 is 122 days away and 1 January 2023 is 243, so the year
    // becomes 2024. A tie keeps the current year.
    if (std::fabs(ADateDebut - debutSuivante) < std::fabs(ADateDebut - debutAnnee)) ++annee;
  } else if (ADateLimite > 0 && ADateLimite <= EncoderDate(annee, 8, 1)) {
    // A start of 15 January 2024 with a limit of 5 July 2024 gives 2023, the year in which that
    // school year began. A limit of 0 leaves the year alone.
    --annee;
  }
  FAnneePourCalcul = static_cast<uint16_t>(annee);
  ChargerVacances(AFichier.empty() ? RepertoireExecutable() + NomFichierVacances : AFichier);
}

void TRecuperateurDatesAnneeScolaireZone::ChargerVacances(const std::string& AFichier) {
  FVacances.clear();
  if (FZone == TypeZoneDeVacances::ZoneNulle) return;
  std::error_code erreur;
  // The error_code overload does not throw, and an absent file leaves the zone undefined without a
  // journal entry.
  if (!std::filesystem::is_regular_file(AFichier, erreur)) return;
  const int y = FAnneePourCalcul;
  try {
    TDocumentXML document;
    document.ChargerFichier(AFichier);
    xmlNodePtr racine = document.Racine();
    if (!racine) return;
    // The context and the result are declared after the document, so they are released before it
    // on each way out of the block.
    std::unique_ptr<xmlXPathContext, TLibererContexte> contexte(xmlXPathNewContext(racine->doc));
    if (!contexte) return;
    const std::string chemin = "//calendrier/zone[@libelle=\"" + LibelleZoneDeVacances(FZone) + "\"]/vacances";
    std::unique_ptr<xmlXPathObject, TLibererResultat> resultat(
        xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(chemin.c_str()), contexte.get()));
    if (!resultat || !resultat->nodesetval) return;
    bool modeCivil = false;
    for (int i = 0; i < resultat->nodesetval->nodeNr; ++i) {
      xmlNodePtr noeud = resultat->nodesetval->nodeTab[i];
      const TDateLue fin = LireDate(Attribut(noeud, "fin"));
      // The first period in the file, not the zone, settles the mode, so this must come before the
      // skip below. The chosen mode then holds for the whole walk.
      if (i == 0) modeCivil = fin.Mois < 7;
      // With y = 2023 in the non-civil mode, a period ending on 31 July 2023 is skipped and one
      // ending on 31 August 2023 is kept.
      const bool tropTot = modeCivil ? fin.Annee < y - 1 || (fin.Annee == y - 1 && fin.Mois < 12)
                                     : fin.Annee < y || (fin.Annee == y && fin.Mois < 8);
      if (tropTot) continue;
      const TDateLue debut = LireDate(Attribut(noeud, "debut"));
      // Stopping here relies on the file's chronological order; later periods are not read, nor
      // are their dates checked.
      if (debut.Annee > y + 1 || (debut.Annee == y + 1 && debut.Mois > (modeCivil ? 1 : 8))) break;
      TypePlageVacances plage{debut.Date, fin.Date};
      if (modeCivil) {
        if (debut.Annee == y - 1 && debut.Mois < 12) plage.DateDebut = EncoderDate(y - 1, 12, 1);
        if (fin.Annee == y + 1 && fin.Mois > 1) plage.DateFin = EncoderDate(y + 1, 1, 31);
      } else {
        // With y = 2023, a summer from 8 July to 4 September 2023 is cut to start on 31 July. It
        // still begins strictly before 1 August, which GetDateDebutAnneeScolaire needs to
        // recognise it.
        if (debut.Annee == y && debut.Mois < 8) plage.DateDebut = EncoderDate(y, 7, 31);
        if (fin.Annee == y + 1 && fin.Mois > 8) plage.DateFin = EncoderDate(y + 1, 8, 31);
      }
      FVacances.push_back(plage);
    }
  } catch (const TDateIncorrecte& e) {
    // Periods already stored are dropped, so a faulty file never leaves a partial list.
    // TDateIncorrecte does not derive from std::exception and needs this handler of its own.
    FVacances.clear();
    JournaliserFichierIncorrect(AFichier, "date incorrecte \"" + e.Texte + "\"");
    return;
  } catch (const std::exception& e) {
    FVacances.clear();
    JournaliserFichierIncorrect(AFichier, e.what());
    return;
  }
  if (FVacances.size() <= 2) FVacances.clear();
}

TDateTime TRecuperateurDatesAnneeScolaireZone::GetDateDebutAnneeScolaire() const {
  if (FVacances.empty()) return 0;
  const int y = FAnneePourCalcul;
  const TDateTime reference = ZoneSurAnneeCivile(FZone) ? EncoderDate(y, 1, 1) : EncoderDate(y, 8, 1);
  TDateTime date = 0;
  // Both comparisons are strict and a later match replaces an earlier one. For 2023, a period from
  // 31 July to 4 September contains 1 August and gives 4 September.
  for (const TypePlageVacances& plage : FVacances)
    if (plage.DateDebut < reference && reference < plage.DateFin) date = plage.DateFin;
  return date;
}

TDateTime TRecuperateurDatesAnneeScolaireZone::GetDateFinAnneeScolaire() const {
  if (FVacances.empty()) return 0;
  const int y = FAnneePourCalcul;
  const TDateTime reference = ZoneSurAnneeCivile(FZone) ? EncoderDate(y, 12, 31) : EncoderDate(y + 1, 7, 31);
  TDateTime date = 0;
  // For y = 2023, a period from 6 July to 31 August 2024 contains 31 July 2024 and gives 6 July,
  // the start of the closing holiday.
  for (const TypePlageVacances& plage : FVacances)
    if (plage.DateDebut < reference && reference < plage.DateFin) date = plage.DateDebut;
  return date;
}

}  // namespace nv
