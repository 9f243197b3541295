// The display strings of the shared school records.
#include "model/params/requetes_visu_drv.h"

#include <span>
#include <tuple>
#include <utility>

#include "core/chaines.h"
#include "core/formatter.h"
#include "core/textes_traduits.h"
#include "model/params/utilitaire_telephone.h"

namespace nv {

namespace {

using MNP = TypeModeNomEtPrenom;

// Turns record numbers into display text: a method typically looks up the row, copies out or
// assembles the string, and falls back to an empty one when the lookup gives null. Names of people
// pass through two shared steps, first StrNomEtPrenomSelonMode for the chosen form, then
// PrefixerCivilite for the civility. The list fillers walk a table index and call the same
// single-record methods for their text, so a list line matches what those methods return for that
// number. No text is kept between calls, so a changed row shows the next time it is asked for.
const TChaineRessource& GAucune = DeclarerChaineRessource("RequetesVisuDrv", "Aucune", "Aucune");

// The first character of a text, upper-cased; empty for an empty text.
std::string InitialeMajuscule(const std::string& ATexte) {
  // The cut is made on decoded characters because an accented letter can take several bytes, and
  // cutting at one byte could leave half a letter. "élodie" gives "É".
  const std::u32string caracteres = CaracteresDe(ATexte);
  return caracteres.empty() ? std::string() : MajusculesLocale(TexteDe(caracteres.substr(0, 1)));
}

// The civility's name and one blank in front of the text when asked and a civility number is set.
std::string PrefixerCivilite(const TXiCivilite* AXiCivilite, uint32_t ANumeroCivilite, bool AvecCivilite,
                             std::string ATexte) {
  // Zero means no civility is set, and the text then gets no leading blank. The text itself is not
  // tested, so a form that StrNomEtPrenomSelonMode does not write still comes out as the civility
  // and its blank.
  if (!AvecCivilite || ANumeroCivilite == 0) return ATexte;
  return AXiCivilite->GetNom(ANumeroCivilite) + " " + ATexte;
}

}  // namespace

std::string StrNomEtPrenomSelonMode(const std::string& ANom, const std::string& APrenom, TypeModeNomEtPrenom AMode) {
  switch (AMode) {
    case MNP::MNP_Nom: return ANom;
    case MNP::MNP_Prenom: return APrenom;
    case MNP::MNP_Nom_Prenom: return APrenom.empty() ? ANom : ANom + " " + APrenom;
    // The dot is added outside InitialeMajuscule, so without the test an empty first name would
    // turn "Durand" into "Durand .".
    case MNP::MNP_Nom_IPrenom: return APrenom.empty() ? ANom : ANom + " " + InitialeMajuscule(APrenom) + ".";
    case MNP::MNP_INom_IPrenom: {
      std::string initiales = InitialeMajuscule(ANom) + InitialeMajuscule(APrenom);
      // "Durand" and "Anne" give "DA", "Durand" alone gives "D.", and two empty names stay empty
      // because the count is 0. Counting characters rather than bytes keeps a lone "É" at 1.
      if (CaracteresDe(initiales).size() == 1) initiales += ".";
      return initiales;
    }
    case MNP::MNP_Prenom_Nom: return ANom.empty() ? APrenom : APrenom + " " + ANom;
    default: return {};
  }
}

// --- Single fields ---

std::string TRequetesVisuCivilite::StrNom(uint32_t ANumero) const { return FXiCivilite->GetNom(ANumero); }

std::string TRequetesVisuCoordonnees::StrNomPays(uint32_t ANumero) const {
  const auto* coordonnees = FXiCoordonnees->GetArticle(ANumero);
  // The country number is passed on untested: GetNom answers for a number with no country, so only
  // the coordinates row needs a null check here.
  return coordonnees ? FXiPays->GetNom(coordonnees->FContenu.NumeroPays) : std::string();
}
std::string TRequetesVisuCoordonnees::StrTelPortable(uint32_t ANumero) const {
  const auto* coordonnees = FXiCoordonnees->GetArticle(ANumero);
  return coordonnees
             ? TUtilitaireTelephone::FormateNumeroDeTelephonePortable(coordonnees->FContenu.TelephonePortable, true)
             : std::string();
}
std::string TRequetesVisuCoordonnees::StrEmail(uint32_t ANumero) const {
  const auto* coordonnees = FXiCoordonnees->GetArticle(ANumero);
  return coordonnees ? coordonnees->FContenu.EMail : std::string();
}

std::string TRequetesVisuDepartement::StrLibelle(uint32_t ANumero) const {
  return FXiDepartement->GetLibelleLong(ANumero);
}

std::string TRequetesVisuLienParente::StrLibelleLong(uint32_t ANumero) const {
  const auto* lien = FXiLienParente->GetArticle(ANumero);
  return lien ? lien->FContenu.LibelleLong.VersChaine() : std::string();
}

std::string TRequetesVisuPays::StrLibelle(uint32_t ANumero) const { return FXiPays->GetNom(ANumero); }

std::string TRequetesVisuProfession::StrLibelleLong(uint32_t ANumero) const {
  const auto* profession = FXiProfession->GetArticle(ANumero);
  return profession ? profession->FContenu.LibelleLong.VersChaine() : std::string();
}

std::string TRequetesVisuSituation::StrLibelleLong(uint32_t ANumero) const {
  const auto* situation = FXiSituation->GetArticle(ANumero);
  return situation ? situation->FContenu.LibelleLong : std::string();
}

// --- Persons ---

std::string TRequetesVisuInspecteurPedagogique::StrCiviliteInspecteur(uint32_t ANumeroInspecteur) const {
  const auto* inspecteur = FXiInspecteurPedagogique->GetArticle(ANumeroInspecteur);
  // A civility number of 0 goes straight to GetNom here, whereas PrefixerCivilite has to test it
  // first because it would otherwise add its blank.
  return inspecteur ? FXiCivilite->GetNom(inspecteur->FContenu.NumeroCivilite) : std::string();
}
std::string TRequetesVisuInspecteurPedagogique::StrNomEtPrenomInspecteur(uint32_t ANumeroInspecteur,
                                                                         TypeModeNomEtPrenom AMode,
                                                                         bool AvecCivilite) const {
  const auto* inspecteur = FXiInspecteurPedagogique->GetArticle(ANumeroInspecteur);
  if (!inspecteur) return {};
  const TypeInspecteurPedagogique& i = inspecteur->FContenu;
  return PrefixerCivilite(FXiCivilite, i.NumeroCivilite, AvecCivilite, StrNomEtPrenomSelonMode(i.Nom, i.Prenom, AMode));
}
void TRequetesVisuInspecteurPedagogique::ListeStrInspecteurs(TListeLignes& AListe) const {
  // Lines are added after whatever the list already holds. The iterator starts before the first
  // entry, so Suivant must succeed before Numero is read.
  TypeIter<TypeInspecteurPedagogique> iter = FXiInspecteurPedagogique->FIndexParNomEtPrenom->FromStart();
  while (iter.Suivant())
    AListe.push_back({StrNomEtPrenomInspecteur(iter.Numero(), MNP::MNP_Nom_Prenom, true), iter.Numero()});
}

std::string TRequetesVisuPersonne::StrCiviliteResponsable(uint32_t ANumeroResponsable) const {
  const auto* responsable = FXiResponsable->GetArticle(ANumeroResponsable);
  return responsable ? FXiCivilite->GetNom(responsable->FContenu.NumeroCivilite) : std::string();
}
std::string TRequetesVisuPersonne::StrNomEtPrenomResponsable(uint32_t ANumeroResponsable, TypeModeNomEtPrenom AMode,
                                                             bool AvecCivilite) const {
  const auto* responsable = FXiResponsable->GetArticle(ANumeroResponsable);
  if (!responsable) return {};
  const TypeResponsable& r = responsable->FContenu;
  // The first names sit in one field and are treated as one text: "Durand" with "Marie Anne" in
  // the form MNP_Nom_IPrenom gives "Durand M.".
  return PrefixerCivilite(FXiCivilite, r.NumeroCivilite, AvecCivilite,
                          StrNomEtPrenomSelonMode(r.Nom, r.Prenoms, AMode));
}
void TRequetesVisuPersonne::ListeStrResponsables(TListeLignes& AListe) const {
  // The order is that of the index, led by the name, while the displayed line begins with the
  // civility, so the lines can look unsorted when read from the left.
  TypeIter<TypeResponsable> iter = FXiResponsable->FIndexParNomPrenomCiviliteEtCoordonnees->FromStart();
  while (iter.Suivant())
    AListe.push_back({StrNomEtPrenomResponsable(iter.Numero(), MNP::MNP_Nom_Prenom, true), iter.Numero()});
}

// --- Towns ---

std::string TRequetesVisuVille::StrLibelleDeVille(uint32_t ANumero) const {
  const auto* ville = FXiVille->GetArticle(ANumero);
  return ville ? ville->FContenu.Libelle : std::string();
}
std::string TRequetesVisuVille::StrCodeDepartementDeVille(uint32_t ANumero) const {
  const auto* ville = FXiVille->GetArticle(ANumero);
  // This is the stored code; StrLibelleVilleEtCodeDepartement passes it through
  // CodeDepartementAffiche instead, so the two texts can differ for the same town.
  return ville ? FXiDepartement->StrCodeDepartement(ville->FContenu.NumeroDepartement) : std::string();
}
std::string TRequetesVisuVille::StrLibelleVilleEtCodeDepartement(uint32_t ANumero) const {
  const auto* ville = FXiVille->GetArticle(ANumero);
  if (!ville) return {};
  const auto* departement = FXiDepartement->GetArticle(ville->FContenu.NumeroDepartement);
  // Leaving here avoids empty parentheses after the label and the reading of a null row below.
  if (!departement) return ville->FContenu.Libelle;
  return FormaterMessage("%s (%s)", {ville->FContenu.Libelle, CodeDepartementAffiche(departement->FContenu.Code)});
}
void TRequetesVisuVille::RemplirListeVilles(TListeLignes& AListe, bool AAvecCodeDpt, bool AAvecAucun) const {
  // Number 0 designates no town, so picking this line amounts to picking none. It is added before
  // the loop to stand above the towns, and its text is loaded at each call.
  if (AAvecAucun) AListe.push_back({ChargerChaineRessource(GAucune), 0});
  TypeIter<TypeVille> iter = FXiVille->FIndexParLibelleEtDepartement->FromStart();
  while (iter.Suivant())
    AListe.push_back({AAvecCodeDpt ? StrLibelleVilleEtCodeDepartement(iter.Numero()) : StrLibelleDeVille(iter.Numero()),
                      iter.Numero()});
}

}  // namespace nv
