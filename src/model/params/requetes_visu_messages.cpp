// The display strings of letters, SMS and their addressees.
#include "model/params/requetes_visu_messages.h"

#include <span>

#include "core/chaines.h"
#include "core/textes_traduits.h"

namespace nv {

namespace {

using GIM = TypeGenreIndividuMessage;

// This only binds a reference to the declared resource. The text itself is fetched in
// LibelleLettreTypeNumero, through ChargerChaineRessource, each time it is needed.
const TChaineRessource& GSupprime = DeclarerChaineRessource("RequetesVisuMessage", "Supprime", "Supprimé");

}  // namespace

// The blank goes in unconditionally and the trim then removes it when a side is empty: "" and
// "Paul" make " Paul", then "Paul"; two empty parts make " ", then "". Only the ends are trimmed,
// so blanks inside a part stay. The std::string is built in the same expression, while the joined
// temporary that Rogner works on still exists.
std::string JoindreEtRogner(const std::string& A, const std::string& B) { return std::string(Rogner(A + " " + B)); }

// --- Templates and sent messages ---

std::string TRequetesVisuMessageCP::NomFichierFichierExterneNumero(uint32_t ANumero) const {
  return FTableFichierExterne->NomFichier(ANumero);
}
std::string TRequetesVisuMessageCP::LibelleLettreTypeNumero(uint32_t ANumero, bool AAvecTexteSiVide) const {
  const auto* lettre = FTableLettreType->GetArticle(ANumero);
  std::string libelle = lettre ? lettre->FContenu.Libelle : std::string();
  // The test is on the text, not on the pointer, so a missing template and a template with an
  // empty label end up the same, and a caller cannot tell them apart from the result.
  if (AAvecTexteSiVide && libelle.empty()) libelle = ChargerChaineRessource(GSupprime);
  return libelle;
}
// Two look-ups in a row: the template gives the number of its external file, and that number gives
// the file name. A missing template stops before the second one.
std::string TRequetesVisuMessageCP::NomFichierLettreTypeNumero(uint32_t ANumero) const {
  const auto* lettre = FTableLettreType->GetArticle(ANumero);
  return lettre ? NomFichierFichierExterneNumero(lettre->FContenu.NumeroFichierExterne) : std::string();
}
std::string TRequetesVisuMessageCP::LibelleSMSTypeNumero(uint32_t ANumero) const {
  const auto* sms = FTableSMSType->GetArticle(ANumero);
  return sms ? sms->FContenu.Libelle : std::string();
}
std::string TRequetesVisuMessageCP::PNSMIDSMSEnvoyeNumero(uint32_t ANumero) const {
  const auto* sms = FTableSMSEnvoye->GetArticle(ANumero);
  return sms ? sms->FContenu.TBSMID : std::string();
}
std::string TRequetesVisuMessageCP::TelephoneSMSEnvoyeNumero(uint32_t ANumero) const {
  const auto* sms = FTableSMSEnvoye->GetArticle(ANumero);
  return sms ? sms->FContenu.TelDestinataire : std::string();
}

// The category is worked out from the record's content by the static Categorie of the table's own
// class, then turned into text by LibelleCategorieMessage. The two methods below follow the same
// path, each with the class that matches its table; the class must change along with the table.
std::string TRequetesVisuMessage::CategorieLettreTypeNumero(uint32_t ANumero) const {
  const auto* lettre = FTableLettreType->GetArticle(ANumero);
  return lettre ? LibelleCategorieMessage(TXiLettreTypeDRV::Categorie(lettre->FContenu)) : std::string();
}
std::string TRequetesVisuMessage::CategorieLettreEnvoyeeNumero(uint32_t ANumero) const {
  const auto* lettre = FTableLettreEnvoyee->GetArticle(ANumero);
  return lettre ? LibelleCategorieMessage(TXiLettreEnvoyeeDRV::Categorie(lettre->FContenu)) : std::string();
}
std::string TRequetesVisuMessage::CategorieSMSTypeNumero(uint32_t ANumero) const {
  const auto* sms = FTableSMSType->GetArticle(ANumero);
  return sms ? LibelleCategorieMessage(TXiSMSTypeDRV::Categorie(sms->FContenu)) : std::string();
}

// --- Addressees ---

TypeStructureNomDestinataire TRequetesVisuMessage::StructureDe(const std::string& ANom, const std::string& APrenom,
                                                               uint32_t ANumeroCivilite, bool AAvecCivilite) const {
  // The braces fill the structure by position, so they depend on the field order nom, prenom,
  // civilite in the header. All three are strings, so reordering the fields would still compile
  // and silently swap the texts. The civility table is read only when the flag is set.
  return {ANom, APrenom, AAvecCivilite ? FTableCivilite->GetNom(ANumeroCivilite) : std::string()};
}

// There are three outcomes: a record found overwrites the whole structure, a number not found
// leaves it untouched, and a genre not handled here clears it. A caller that reuses a structure
// would therefore keep the previous addressee's texts after a failed look-up. The methods below
// pass a fresh one each time.
void TRequetesVisuMessage::RemplirNomDestinataire(uint32_t ANumeroDestinataire, TypeGenreIndividuMessage AGenre,
                                                  TypeStructureNomDestinataire& AStructure, bool AAvecCivilite) const {
  switch (AGenre) {
    case GIM::GIM_Responsable:
      if (const auto* r = FTableResponsable->GetArticle(ANumeroDestinataire))
        AStructure = StructureDe(r->FContenu.Nom, r->FContenu.Prenoms, r->FContenu.NumeroCivilite, AAvecCivilite);
      break;
    case GIM::GIM_IPR:
      if (const auto* i = FTableIPR->GetArticle(ANumeroDestinataire))
        AStructure = StructureDe(i->FContenu.Nom, i->FContenu.Prenom, i->FContenu.NumeroCivilite, AAvecCivilite);
      break;
    default: AStructure = {}; break;
  }
}

std::string TRequetesVisuMessage::CiviliteIndividuNumeroEtGenre(uint32_t ANumeroDestinataire,
                                                                TypeGenreIndividuMessage AGenre) const {
  TypeStructureNomDestinataire structure;
  // The call is virtual, so on a TRequetesVisuZYVMessage it reaches the override and its
  // additional genres. The flag must be true here, otherwise the civility would stay empty.
  RemplirNomDestinataire(ANumeroDestinataire, AGenre, structure, true);
  return structure.civilite;
}
std::string TRequetesVisuMessage::PrenomIndividuNumeroEtGenre(uint32_t ANumeroDestinataire,
                                                              TypeGenreIndividuMessage AGenre) const {
  TypeStructureNomDestinataire structure;
  // No civility is asked for, which spares the look-up in the civility table.
  RemplirNomDestinataire(ANumeroDestinataire, AGenre, structure, false);
  return structure.prenom;
}
// The flags act independently. With "Durand", "Anne" and "Mme", both flags give "Durand", then
// "Durand Anne", then "Mme Durand Anne"; the civility alone gives "Mme Durand". With neither flag
// the name is returned as stored, without trimming.
std::string TRequetesVisuMessage::NomIndividuNumeroEtGenre(uint32_t ANumeroDestinataire,
                                                           TypeGenreIndividuMessage AGenre, bool AAvecPrenom,
                                                           bool AAvecCivilite) const {
  TypeStructureNomDestinataire structure;
  RemplirNomDestinataire(ANumeroDestinataire, AGenre, structure, AAvecCivilite);
  std::string resultat = structure.nom;
  if (AAvecPrenom) resultat = JoindreEtRogner(resultat, structure.prenom);
  // This comes after the first name is joined, and with the arguments the other way round, because
  // the civility goes in front of everything built so far.
  if (AAvecCivilite) resultat = JoindreEtRogner(structure.civilite, resultat);
  return resultat;
}
std::string TRequetesVisuMessage::NomIndividuNumeroEtGenre(uint32_t ANumeroDestinataire,
                                                           TypeGenreIndividuMessage AGenre) const {
  return NomIndividuNumeroEtGenre(ANumeroDestinataire, AGenre, false, false);
}
std::string TRequetesVisuMessage::NomPrenomIndividuNumeroEtGenre(uint32_t ANumeroDestinataire,
                                                                 TypeGenreIndividuMessage AGenre) const {
  return NomIndividuNumeroEtGenre(ANumeroDestinataire, AGenre, true, false);
}

void TRequetesVisuZYVMessage::RemplirNomDestinataire(uint32_t ANumeroDestinataire, TypeGenreIndividuMessage AGenre,
                                                     TypeStructureNomDestinataire& AStructure,
                                                     bool AAvecCivilite) const {
  switch (AGenre) {
    case GIM::GIM_Professeur:
      if (const auto* p = FTableProfesseur->GetArticle(ANumeroDestinataire))
        AStructure = StructureDe(p->FContenu.Nom.VersChaine(), p->FContenu.Prenom.VersChaine(),
                                 p->FContenu.NumeroCivilite, AAvecCivilite);
      break;
    case GIM::GIM_Eleve:
      // Pupils get civility number 0 and a fixed false, whatever the caller asked for. The 0 is
      // never looked up, since StructureDe reads the table only when the flag is true.
      // CiviliteIndividuNumeroEtGenre thus returns an empty text for a pupil.
      if (const auto* e = FTableEleve->GetArticle(ANumeroDestinataire))
        AStructure = StructureDe(e->FContenu.Nom.VersChaine(), e->FContenu.Prenom.VersChaine(), 0, false);
      break;
    case GIM::GIM_PresidentConseil:
      if (const auto* p = FTablePresident->GetArticle(ANumeroDestinataire))
        AStructure = StructureDe(p->FContenu.Nom, p->FContenu.Prenom, p->FContenu.NumeroCivilite, AAvecCivilite);
      break;
    case GIM::GIM_Personnel:
      if (const auto* p = FTablePersonnel->GetArticle(ANumeroDestinataire))
        AStructure = StructureDe(p->FContenu.Nom, p->FContenu.Prenom, p->FContenu.NumeroCivilite, AAvecCivilite);
      break;
    // The class name in front of the call is essential: it turns off virtual dispatch. Without it
    // the call would come back to this override with the same genre and recurse without end. The
    // parent fills guardians and inspectors and clears the structure for any other genre.
    default: TRequetesVisuMessage::RemplirNomDestinataire(ANumeroDestinataire, AGenre, AStructure, AAvecCivilite);
  }
}

}  // namespace nv
