// The initial-articles managers of the users base.
#include "users/articles_initiaux_utilisateurs.h"

#include <exception>

#include "core/conversion_dynamique.h"
#include "kernel/identifiants_cryptes.h"
#include "model/params/droits_fonctionnels.h"

namespace nv {

namespace {

// ACreer(number) asks the service; a creation it refuses leaves the number at 0, so that what depends
// on it is skipped.
template <class F>
uint32_t CreationGardee(F ACreer) {
  // The service writes the new number through the reference. If it raises after writing it, the
  // answer is still 0, so a number from a failed creation does not get out.
  uint32_t cree = 0;
  try {
    ACreer(cree);
  } catch (const std::exception&) {
    return 0;
  }
  return cree;
}

using E = TypeEnsembleDroits;

// The example rights: the members of each set, as ranges.
constexpr TPlageDroits ModificationElementaires[] = {{1, 18},    {23, 38},   {40, 44},   {46, 51},  {53, 99},
                                                     {102, 106}, {110, 110}, {112, 113}, {115, 139}};
constexpr TPlageDroits ModificationTransversaux[] = {{52, 67},   {80, 83},   {87, 98},   {108, 116}, {133, 133},
                                                     {136, 137}, {139, 139}, {142, 144}, {146, 159}, {162, 167}};
// Each range here lies within one of the modification ranges of the same set, for example 26 to 28
// within 23 to 38, and the same holds for the transversal tables. An example consultation group
// thus gets no right in these two sets that the modification group lacks.
constexpr TPlageDroits ConsultationElementaires[] = {{1, 1},     {6, 18},    {26, 28},  {47, 51},   {59, 60},
                                                     {68, 71},   {78, 81},   {97, 97},  {116, 119}, {124, 124},
                                                     {128, 128}, {134, 135}, {139, 139}};
constexpr TPlageDroits ConsultationTransversaux[] = {{65, 67},   {80, 80},   {89, 98},   {108, 116},
                                                     {133, 133}, {136, 136}, {139, 139}, {142, 144},
                                                     {146, 146}, {162, 164}, {166, 166}};

// Turns the rights into the dynamic byte array that group creation takes. The fixed buffer starts
// at zero, so bytes the conversion does not write have a defined value.
TByteDynArray EnOctets(const TypeDroitsFonctionnelsZYV& ADroits, TypeGenreAutorisation AGenre) {
  TypeOctetsDroits octets{};
  DroitsVersOctets(ADroits, AGenre, octets);
  return TByteDynArray(octets.begin(), octets.end());
}

}  // namespace

// A base of another type is refused at construction, which lets the methods below use FBaseXiUTI
// without testing it.
TGestionnaireArticlesInitiauxUTI::TGestionnaireArticlesInitiauxUTI(TBaseXi* ABaseXi)
    : FBaseXiUTI(ConversionDynamique<TBaseXiUtilisateurs>(ABaseXi)) {
  if (!FBaseXiUTI) throw EInvalidCast(MsgTranstypageIncorrect);
}

uint32_t TGestionnaireArticlesInitiauxUTI::TrouverOuCreerProfilServeur(bool AChercherSeulement, const std::string& ANom,
                                                                       const std::string& APort) {
  TXiProfilServeur& profils = *FBaseXiUTI->FXiProfilServeur;
  TypeProfilServeur masque{};
  masque.Nom = ANom;
  // The search goes by name alone: a profile found with another port is returned as it is, and
  // APort serves only for a creation.
  const uint32_t numero = profils.FIndexParNom->TrouverNumero(masque);
  if (numero != 0 || AChercherSeulement) return numero;
  return CreationGardee([&](uint32_t& cree) { Service<IServiceProfilServeur>()->Creer(ANom, APort, cree); });
}

uint32_t TGestionnaireArticlesInitiauxUTI::TrouverOuCreerUtilisateur(bool AChercherSeulement, const std::string& ANom,
                                                                     TypeGenreUtilisateur AGenre,
                                                                     const TypeLoginCrypte& ALogin) {
  TXiUtilisateur& utilisateurs = *FBaseXiUTI->FXiUtilisateur;
  uint32_t numero = 0;
  // Several standard users can exist, so the login tells them apart. For the other kinds the
  // search is by kind, so the supervisor or the guest is still found after a change of name or
  // login, and no second one is created.
  if (AGenre == GU_Standard) {
    numero = utilisateurs.NumeroDeLogin(ALogin);
  } else {
    TypeUtilisateur masque{};
    masque.GenreUtilisateur = AGenre;
    numero = utilisateurs.FIndexParGenre->TrouverNumero(masque);
  }
  if (numero != 0 || AChercherSeulement) return numero;
  return CreationGardee([&](uint32_t& cree) { Service<IServiceUtilisateur>()->Creer(ANom, ALogin, AGenre, cree); });
}

uint32_t TGestionnaireArticlesInitiauxUTI::TrouverOuCreerGroupe(bool AChercherSeulement, TypeGenreAutorisation AGenre,
                                                                const TByteDynArray& ADroits, const std::string& ANom) {
  TXiGroupeUtilisateurs& groupes = *FBaseXiUTI->FXiGroupeUtilisateurs;
  uint32_t numero = 0;
  // The administration group is looked up by its authorisation kind first, so a renamed one is
  // still recognised; the name is the second attempt. Other groups are found by name only. A group
  // that is found keeps its rights, as ADroits is used only for a creation.
  if (AGenre == TypeGenreAutorisation::GA_Admin) {
    TypeGroupeUtilisateurs masque{};
    masque.Autorisations = AGenre;
    numero = groupes.FIndexParAutorisations->TrouverNumero(masque);
  }
  if (numero == 0) numero = groupes.NumeroDeNom(ANom);
  if (numero != 0 || AChercherSeulement) return numero;
  return CreationGardee(
      [&](uint32_t& cree) { Service<IServiceGroupeUtilisateurs>()->Creer(AGenre, ANom, ADroits, cree); });
}

uint32_t TGestionnaireArticlesInitiauxUTI::TrouverOuCreerAffectation(bool AChercherSeulement, uint32_t AProfil,
                                                                     uint32_t AGroupe, uint32_t AUtilisateur) {
  TypeAffectationUtilisateur affectation;
  // The search uses the user and the profile, not the group: a user already assigned to another
  // group for this profile keeps that assignment.
  const uint32_t numero = FBaseXiUTI->FXiAffectationUtilisateur->TrouverAffectationDeLUtilisateurPourLeProfil(
      AUtilisateur, AProfil, affectation);
  if (numero != 0 || AChercherSeulement) return numero;
  return CreationGardee(
      [&](uint32_t& cree) { Service<IServiceAffectationUtilisateur>()->Creer(AProfil, AUtilisateur, AGroupe, cree); });
}

uint32_t TGestionnaireArticlesInitiauxUTI::TrouverOuCreerAffectationParNoms(bool AChercherSeulement, uint32_t AProfil,
                                                                            const std::string& ANomGroupe,
                                                                            const std::string& ANomUtilisateur) {
  const uint32_t groupe = FBaseXiUTI->FXiGroupeUtilisateurs->NumeroDeNom(ANomGroupe);
  TypeUtilisateur masque{};
  masque.NomUtilisateur = ANomUtilisateur;
  const uint32_t utilisateur = FBaseXiUTI->FXiUtilisateur->FIndexParNom->TrouverNumero(masque);
  // A profile, group or user still missing, for instance because its creation was refused, gives 0
  // here and no creation is attempted with a null number.
  if (AProfil == 0 || groupe == 0 || utilisateur == 0) return 0;
  return TrouverOuCreerAffectation(AChercherSeulement, AProfil, groupe, utilisateur);
}

uint32_t TGestionnaireArticlesInitiauxUTI::CreerAffectationMonoProfil(bool AChercherSeulement,
                                                                      const std::string& ANomUtilisateur,
                                                                      const std::string& ANomGroupe) {
  // Relies on the number stored by TGestionnaireProfilsServeursInitiauxMonoProfil; as long as it
  // is 0, no assignment is made.
  return TrouverOuCreerAffectationParNoms(AChercherSeulement, FBaseXiUTI->FXiProfilServeur->NumeroMonoProfil(),
                                          ANomGroupe, ANomUtilisateur);
}

void TGestionnaireProfilsServeursInitiauxMonoProfil::GererArticlesPreExistants(bool AChercherSeulement) {
  // The result is stored even when it is 0, so a search that finds nothing replaces an older
  // number.
  FBaseXiUTI->FXiProfilServeur->SetNumeroMonoProfil(
      TrouverOuCreerProfilServeur(AChercherSeulement, NomMonoProfil, PortMonoProfil));
}

void TGestionnaireUtilisateursInitiaux::GererArticlesPreExistants(bool AChercherSeulement) {
  TXiUtilisateur& utilisateurs = *FBaseXiUTI->FXiUtilisateur;
  TypeLoginCrypte login;
  ChaineVersLoginCrypte(login, LoginSuperviseur);
  const uint32_t superviseur =
      TrouverOuCreerUtilisateur(AChercherSeulement, NomSuperviseur, GU_SuperUtilisateur, login);
  // The number is recorded even when it is 0, whereas the list of pre-existing articles receives
  // real numbers only. The guest below follows the same rule.
  utilisateurs.SetNumeroSuperviseur(superviseur);
  if (superviseur != 0) utilisateurs.AjouterPreExistant(superviseur);
  ChaineVersLoginCrypte(login, LoginInvite);
  const uint32_t invite = TrouverOuCreerUtilisateur(AChercherSeulement, NomInvite, GU_Invite, login);
  utilisateurs.SetNumeroInvite(invite);
  if (invite != 0) utilisateurs.AjouterPreExistant(invite);
}

void TGestionnaireGroupesUtilisateursInitiaux::GererArticlesPreExistants(bool AChercherSeulement) {
  TXiGroupeUtilisateurs& groupes = *FBaseXiUTI->FXiGroupeUtilisateurs;
  const uint32_t administration =
      TrouverOuCreerGroupe(AChercherSeulement, TypeGenreAutorisation::GA_Admin,
                           DroitsDuGenre(TypeGenreAutorisation::GA_Admin), NomGroupeAdministration);
  groupes.SetNumeroGroupeAdministration(administration);
  if (administration != 0) groupes.AjouterPreExistant(administration);
}

TByteDynArray TGestionnaireGroupesUtilisateursInitiauxZYV::DroitsDuGenre(TypeGenreAutorisation AGenre) {
  TypeDroitsFonctionnelsZYV droits{};
  DroitsParDefautDuGenreAutorisation(droits, AGenre);
  return EnOctets(droits, AGenre);
}

TByteDynArray TGestionnaireGroupesUtilisateursInitiauxZYV::DroitsExemple(TypeGenreAutorisation AGenre,
                                                                         const std::string& ANomGroupe) {
  TypeDroitsFonctionnelsZYV droits{};
  DroitsParDefautDuGenreAutorisation(droits, AGenre);
  const bool modification = ANomGroupe == NomGroupeModification;
  if (modification || ANomGroupe == NomGroupeConsultation) {
    // The default rights of both sets are removed first because the loops below only add: for the
    // consultation group, elementary right 1 and rights 6 to 18 come back while 2 to 5 stay out.
    // Rights outside these two sets keep the defaults of the kind, as does a group with any other
    // name.
    ExclureDroits(droits, E::Elementaires, 0, 255);
    ExclureDroits(droits, E::Transversaux, 0, 255);
    // The two tables have different lengths (9 and 13 ranges), hence different array types; the
    // spans give both branches of the conditional a common type.
    for (const TPlageDroits& p : modification ? std::span<const TPlageDroits>(ModificationElementaires)
                                              : std::span<const TPlageDroits>(ConsultationElementaires))
      InclureDroits(droits, E::Elementaires, p.Debut, p.Fin);
    for (const TPlageDroits& p : modification ? std::span<const TPlageDroits>(ModificationTransversaux)
                                              : std::span<const TPlageDroits>(ConsultationTransversaux))
      InclureDroits(droits, E::Transversaux, p.Debut, p.Fin);
    SetNbSemaines(droits, 52, 52);
  }
  return EnOctets(droits, AGenre);
}

void TGestionnaireGroupesUtilisateursInitiauxZYV::GererArticlesExemples(uint32_t ANombreArticlesInitiaux) {
  // The examples are for a base that started without articles and is not in single mode, so groups
  // already set up by the user are not joined by examples later.
  if (ANombreArticlesInitiaux != 0 || FBaseXiUTI->Mode() == modeMono) return;
  // Group 0, left by a refused creation, is skipped, and a refusal for one group does not prevent
  // the next from being handled.
  const auto deconnexion = [&](uint32_t AGroupe) {
    if (AGroupe == 0) return;
    try {
      Service<IServiceGroupeUtilisateurs>()->ModifierOptionsDeconnexionAutomatique(AGroupe, true,
                                                                                   DelaiDeconnexionExemples);
    } catch (const std::exception&) {
      // a refused change leaves the group as it was
    }
  };
  // Passing false allows the creation. If a group of that name exists already, its number is
  // returned instead, and it receives the disconnection option too.
  for (const auto& [genre, nom] : {std::pair{TypeGenreAutorisation::GA_Modif, NomGroupeModification},
                                   std::pair{TypeGenreAutorisation::GA_Consult, NomGroupeConsultation}})
    deconnexion(TrouverOuCreerGroupe(false, genre, DroitsExemple(genre, nom), nom));
  // Uses the number stored by GererArticlesPreExistants, so that method has to run before this one
  // for the administration group to get the option.
  deconnexion(FBaseXiUTI->FXiGroupeUtilisateurs->NumeroGroupeAdministration());
}

void TGestionnaireAffectationsUtilisateursInitiauxMonoProfil::GererArticlesPreExistants(bool AChercherSeulement) {
  // Both users join the administration group. Profile, group and users are looked up, not created,
  // here, so their own managers must have run first; otherwise the assignment is skipped without
  // an error.
  CreerAffectationMonoProfil(AChercherSeulement, NomSuperviseur, NomGroupeAdministration);
  CreerAffectationMonoProfil(AChercherSeulement, NomInvite, NomGroupeAdministration);
}

}  // namespace nv
