// The contact details of teachers and council members as separate texts.
#include "model/params/requetes_visu_zyv_personne.h"

#include <span>

#include "model/params/requetes_visu_messages.h"

namespace nv {

TRequetesVisuZYVPersonne::TContact TRequetesVisuZYVPersonne::ContactProfesseur(uint32_t ANumeroProfesseur) const {
  TContact contact;
  if (!FXiProfesseur->GetArticle(ANumeroProfesseur)) return contact;
  contact.Existe = true;
  contact.Adresse = FRequetesPersonne->InfosAdresseProfesseur(ANumeroProfesseur);
  contact.Telephone = FRequetesPersonne->InfosTelephoneProfesseur(ANumeroProfesseur);
  contact.Web = FRequetesPersonne->InfosWebProfesseur(ANumeroProfesseur);
  return contact;
}

TRequetesVisuZYVPersonne::TContact TRequetesVisuZYVPersonne::ContactPersonnel(uint32_t ANumeroPersonnel,
                                                                              bool AEstPresident) const {
  TContact contact;
  if (AEstPresident) {
    if (!FXiPresidentConseil->GetArticle(ANumeroPersonnel)) return contact;
    contact.Adresse = FRequetesPersonne->InfosAdressePresidentConseil(ANumeroPersonnel);
    contact.Telephone = FRequetesPersonne->InfosTelephonePresidentConseil(ANumeroPersonnel);
    contact.Web = FRequetesPersonne->InfosWebPresidentConseil(ANumeroPersonnel);
  } else {
    if (!FXiAutrePartConseil->GetArticle(ANumeroPersonnel)) return contact;
    contact.Adresse = FRequetesPersonne->InfosAdresseAutreParticipantConseil(ANumeroPersonnel);
    contact.Telephone = FRequetesPersonne->InfosTelephoneAutreParticipantConseil(ANumeroPersonnel);
    contact.Web = FRequetesPersonne->InfosWebAutreParticipantConseil(ANumeroPersonnel);
  }
  contact.Existe = true;
  return contact;
}

// Each field, for a teacher and for a council member: its expression over the contact records c.
#define NV_CHAMPS_CONTACT(E)                                                      \
  E(Adresse1, c.Adresse.Adresse1)                                                 \
  E(Adresse2, c.Adresse.Adresse2)                                                 \
  E(Adresse3, c.Adresse.Adresse3)                                                 \
  E(Adresse4, c.Adresse.Adresse4)                                                 \
  E(CodePostal, c.Adresse.CodePostal)                                             \
  E(Ville, FRequetesVisuVille->StrLibelleDeVille(c.Adresse.NumeroVille))          \
  E(Departement, FXiDepartement->StrCodeDepartement(c.Adresse.NumeroDepartement)) \
  E(Pays, c.Adresse.Pays)                                                         \
  E(TelephoneFixe, c.Telephone.TelephoneFixe)                                     \
  E(TelephonePortable, c.Telephone.NumeroTelPortable)                             \
  E(IndicatifTelephonePortable, c.Telephone.IndicatifTelPortable)                 \
  E(EMail, c.Web.Email)

#define NV_DEFINIR_CHAMP_CONTACT(Nom, Expression)                                                                  \
  std::string TRequetesVisuZYVPersonne::Str##Nom##Professeur(uint32_t ANumeroProfesseur) const {                   \
    const TContact c = ContactProfesseur(ANumeroProfesseur);                                                       \
    return c.Existe ? std::string(Expression) : std::string();                                                     \
  }                                                                                                                \
  std::string TRequetesVisuZYVPersonne::Str##Nom##Personnel(uint32_t ANumeroPersonnel, bool AEstPresident) const { \
    const TContact c = ContactPersonnel(ANumeroPersonnel, AEstPresident);                                          \
    return c.Existe ? std::string(Expression) : std::string();                                                     \
  }
NV_CHAMPS_CONTACT(NV_DEFINIR_CHAMP_CONTACT)
#undef NV_DEFINIR_CHAMP_CONTACT
#undef NV_CHAMPS_CONTACT

std::string TRequetesVisuZYVPersonne::StrAdressesPersonnel(uint32_t ANumeroPersonnel, bool AEstPresident) const {
  const TContact c = ContactPersonnel(ANumeroPersonnel, AEstPresident);
  if (!c.Existe) return {};
  const TypeInfosAdresse& a = c.Adresse;
  return JoindreEtRogner(JoindreEtRogner(JoindreEtRogner(a.Adresse1, a.Adresse2), a.Adresse3), a.Adresse4);
}

std::string TRequetesVisuZYVPersonne::StrNomPersonnel(uint32_t ANumeroPersonnel, bool AEstPresident, bool AAvecPrenom,
                                                      bool AAvecCivilite) const {
  std::string nom, prenom;
  uint32_t civilite = 0;
  if (AEstPresident) {
    if (const auto* p = FXiPresidentConseil->GetArticle(ANumeroPersonnel))
      nom = p->FContenu.Nom, prenom = p->FContenu.Prenom, civilite = p->FContenu.NumeroCivilite;
  } else if (const auto* p = FXiAutrePartConseil->GetArticle(ANumeroPersonnel)) {
    nom = p->FContenu.Nom, prenom = p->FContenu.Prenom, civilite = p->FContenu.NumeroCivilite;
  }
  if (nom.empty()) return nom;
  if (AAvecPrenom) nom = JoindreEtRogner(nom, prenom);
  if (AAvecCivilite) nom = JoindreEtRogner(FXiCivilite->GetNom(civilite), nom);
  return nom;
}

}  // namespace nv
