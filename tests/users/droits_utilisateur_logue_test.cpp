// The rights of a logged-in user: the initial rights by kind of user, the effective rights by status,
// consultation access mode, features of the base, single-user mode and exclusive mode, as the rights
// object then answers them; refreshing and switching never accumulate restrictions.
#include "users/droits_utilisateur_logue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "users/regles_droit_de_zyv.h"

namespace nv {
namespace NV_FICHIER {

constexpr auto EE = TypeEnsembleDroits::Elementaires;
constexpr auto ET = TypeEnsembleDroits::Transversaux;
using G = TypeGenreAutorisation;

// A successful login whose group is deliberately a consultation one, so that a test can tell
// whether the supervisor flag wins over the group. Each call returns a new value, which callers
// alter freely, for instance to make a failed login.
TSourceDroitsInitiaux Superviseur() {
  TSourceDroitsInitiaux s;
  s.Reussi = true;
  s.Superviseur = true;
  s.Groupe = TSourceDroitsInitiaux::TGroupe{G::GA_Consult, {}};
  return s;
}

// The target is zeroed, then receives the whole source range; it must be at least as long as that
// range, as std::copy does not check.
TypeOctetsDroits Octets(const TypeDroitsFonctionnelsZYV& ADroits) {
  TypeOctetsDroits o{};
  std::copy(ADroits.Octets.begin(), ADroits.Octets.end(), o.begin());
  return o;
}

TypeDroitsFonctionnelsZYV ParDefaut(G AGenre) {
  TypeDroitsFonctionnelsZYV d;
  DroitsParDefautDuGenreAutorisation(d, AGenre);
  return d;
}

// The expected rights are built with the same rule functions that the rights module offers, so the
// table checks which rule is chosen for which user; the fixed numbers at the end pin down part of
// what those rules contain.
TEST(DroitsUtilisateurLogue, DroitsInitiauxSelonLUtilisateur) {
  TypeDroitsFonctionnelsZYV admin = ParDefaut(G::GA_Admin);
  AjouterDroitsSuperviseur(admin);
  TypeDroitsFonctionnelsZYV secours;
  InitialiserDroitsSecoursProfesseur(secours);
  TypeDroitsFonctionnelsZYV modif = ParDefaut(G::GA_Modif);
  TypeDroitsFonctionnelsZYV vide;
  DroitsVides(vide);

  TSourceDroitsInitiaux groupeConsult;
  groupeConsult.Reussi = true;
  // A consultation group's stored bytes are restricted to its kind.
  groupeConsult.Groupe = TSourceDroitsInitiaux::TGroupe{G::GA_Consult, Octets(ParDefaut(G::GA_Admin))};
  // Built from the administrator's defaults, like the bytes stored in the group above, then cut
  // down to the consultation kind.
  TypeDroitsFonctionnelsZYV consult = ParDefaut(G::GA_Admin);
  RestreindreDroitsAuGenreAutorisation(consult, G::GA_Consult);

  TSourceDroitsInitiaux professeur;
  professeur.Reussi = true;
  professeur.Enseignant = true;
  professeur.ProfilProfesseur = Octets(ParDefaut(G::GA_Modif));
  TSourceDroitsInitiaux professeurSansProfil = professeur;
  // Only the profile is removed; the login still succeeds as a teacher, so the fallback rights
  // must be chosen rather than empty ones.
  professeurSansProfil.ProfilProfesseur.reset();
  TSourceDroitsInitiaux sansGroupe;
  sansGroupe.Reussi = true;
  // Starts from a supervisor so that the failed login alone accounts for the empty rights.
  TSourceDroitsInitiaux echec = Superviseur();
  echec.Reussi = false;

  struct Cas {
    const char* Nom;
    TSourceDroitsInitiaux Source;
    TypeDroitsFonctionnelsZYV Attendu;
  };
  const Cas cas[] = {
      {"superviseur, quel que soit son groupe", Superviseur(), admin},
      {"groupe de consultation", groupeConsult, consult},
      {"professeur et son profil", professeur, modif},
      {"professeur sans profil", professeurSansProfil, secours},
      {"sans groupe", sansGroupe, vide},
      {"login refuse", echec, vide},
  };
  for (const Cas& x : cas) {
    SCOPED_TRACE(x.Nom);
    EXPECT_TRUE(DroitsEgaux(CalculerDroitsInitiaux(x.Source), x.Attendu));
  }
  // The fallback opens no week before and one week after, and holds elementary right 139 but not
  // 140.
  EXPECT_EQ(NbSemainesAvant(secours), 0u);
  EXPECT_EQ(NbSemainesApres(secours), 1u);
  EXPECT_TRUE(ContientDroit(secours, EE, 139));
  EXPECT_FALSE(ContientDroit(secours, EE, 140));
  // Transversal right 130 separates a supervisor from a plain administrator: it comes from
  // AjouterDroitsSuperviseur, not from the defaults of the kind.
  EXPECT_TRUE(ContientDroit(admin, ET, 130));
  EXPECT_FALSE(ContientDroit(ParDefaut(G::GA_Admin), ET, 130));
}

TEST(DroitsUtilisateurLogue, DroitsEffectifsSelonStatutModeEtFonctionnalites) {
  TypeFonctionnalitesConsult sansRencontre = FonctionnalitesConsultCompletes();
  // Only access mode 2 receives this reduced set, mode 1 keeps the complete one. That is why right
  // T1 is present in the row with access 1 and pupils, and absent in the row with access 2,
  // although meetings are possible in both.
  sansRencontre.FAvecRencontre = false;
  struct Cas {
    const char* Nom;
    TypeStatutConnection Statut;
    int32_t Acces;
    bool Rencontres, Mono, Exclusif, BaseDeDonnees;
    // Elements expected present (+) or absent (-): T63 letters, T158 SMS, T94 every week, T1 meetings,
    // T146 server mode, T52 and T147 exclusive.
    std::vector<std::pair<uint8_t, bool>> Transversaux;
    uint32_t Avant, Apres;
  };
  // All rows start from a supervisor's initial rights, so what is missing comes from the context.
  // In modification, T1 stays even though meetings are not possible; in consultation the same flag
  // removes it, but only on a database: the row for the users' base keeps it. Access 0 is the one
  // row where the weeks shrink, to 0 before and 1 after.
  const Cas cas[] = {
      {"modification",
       AutoriseModif,
       -1,
       false,
       true,
       false,
       true,
       {{63, true}, {94, true}, {1, true}, {146, true}, {52, true}, {147, true}},
       52,
       52},
      {"modification exclusive",
       AutoriseModif,
       -1,
       false,
       false,
       true,
       true,
       {{52, false}, {61, false}, {147, false}, {149, false}, {62, true}, {1, true}},
       52,
       52},
      {"consultation, acces 0",
       AutoriseConsult,
       0,
       true,
       false,
       false,
       true,
       {{63, false}, {64, false}, {158, false}, {159, false}, {94, false}, {1, true}, {146, true}},
       0,
       1},
      {"consultation, acces -1",
       AutoriseConsult,
       -1,
       true,
       false,
       false,
       true,
       {{63, true}, {158, true}, {1, true}},
       52,
       52},
      {"consultation, acces 7", AutoriseConsult, 7, true, false, false, true, {{63, true}, {1, true}}, 52, 52},
      {"consultation, acces 1, sans eleves",
       AutoriseConsult,
       1,
       false,
       false,
       false,
       true,
       {{1, false}, {7, false}},
       52,
       52},
      {"consultation, acces 1, base des utilisateurs",
       AutoriseConsult,
       1,
       false,
       false,
       false,
       false,
       {{1, true}},
       52,
       52},
      {"consultation, acces 1, avec eleves", AutoriseConsult, 1, true, false, false, true, {{1, true}}, 52, 52},
      {"consultation, acces 2 sans rencontres", AutoriseConsult, 2, true, false, false, true, {{1, false}}, 52, 52},
      {"consultation mono-poste", AutoriseConsult, -1, true, true, false, true, {{146, false}, {63, true}}, 52, 52},
      {"consultation exclusive : le mode exclusif ne compte pas",
       AutoriseConsult,
       -1,
       true,
       false,
       true,
       true,
       {{146, true}},
       52,
       52},
  };
  for (const Cas& x : cas) {
    SCOPED_TRACE(x.Nom);
    // A new context for each row, so that no setting leaks from one case to the next.
    TContexteDroitsEffectifs c;
    c.Statut = x.Statut;
    c.NumeroAccesBaseConsult = x.Acces;
    c.FonctionnalitesMode1 = FonctionnalitesConsultCompletes();
    c.FonctionnalitesMode2 = sansRencontre;
    c.RencontresPossibles = x.Rencontres;
    c.ModeMono = x.Mono;
    c.ModeExclusif = x.Exclusif;
    c.BaseDeDonnees = x.BaseDeDonnees;
    // The first argument says whether the login succeeded; with false, as checked after the loop,
    // even a supervisor ends up with empty rights.
    const TypeDroitsFonctionnelsZYV d = CalculerDroitsEffectifs(true, CalculerDroitsInitiaux(Superviseur()), c);
    // The unary plus in the message turns the uint8_t into an int, which prints as a number and
    // not as a character.
    for (const auto& [element, present] : x.Transversaux)
      EXPECT_EQ(ContientDroit(d, ET, element), present) << "T" << +element;
    EXPECT_EQ(NbSemainesAvant(d), x.Avant);
    EXPECT_EQ(NbSemainesApres(d), x.Apres);
    if (x.Statut == AutoriseConsult) {
      // Never more than a consultation group may hold.
      TypeDroitsFonctionnelsZYV borne = d;
      // Restricting a second time must change nothing: if it removed a right, the computed rights
      // went beyond what the kind allows.
      RestreindreDroitsAuGenreAutorisation(borne, G::GA_Consult);
      EXPECT_TRUE(DroitsEgaux(borne, d));
    }
  }
  TypeDroitsFonctionnelsZYV vide;
  DroitsVides(vide);
  // The failed login decides alone: the initial rights passed here are a supervisor's, and the
  // context is left at its defaults.
  EXPECT_TRUE(DroitsEgaux(CalculerDroitsEffectifs(false, CalculerDroitsInitiaux(Superviseur()), {}), vide));
}

TEST(DroitsUtilisateurLogue, LObjetDeDroitsSuitLesMisesAJour) {
  IPtr<TDroitDeZYV> droits(Creer<TDroitDeZYV>());
  // The user object gets a plain pointer to the rights object, so droits is declared first and is
  // destroyed after info. The same order is kept for the other pairs below.
  TInfoUtilisateurLogueZyV info(Superviseur(), TypeLoginCrypte{}, 0, droits.get());
  // Nothing counts as up to date until SignalerLogin has supplied a context.
  EXPECT_FALSE(info.MisAJour());
  TContexteDroitsEffectifs c;
  c.Statut = AutoriseModif;
  // Access 0 is the consultation access that narrows the rights most in the table above, so the
  // switch made further down gives rights clearly different from these.
  c.NumeroAccesBaseConsult = 0;
  info.SignalerLogin(c);
  EXPECT_TRUE(info.MisAJour());
  EXPECT_TRUE(droits->EstSuperviseur());
  EXPECT_FALSE(droits->EstEnConsultation());
  EXPECT_TRUE(droits->PeutGerer(TypeDroitQuoi::DQ_UtilisateursServeur));
  // A copy, not a reference: it is the yardstick for later states and must not follow the
  // refreshes.
  const TypeDroitsFonctionnelsZYV modification = info.Droits();

  // Refreshing twice leaves the same state.
  info.RafraichirDroits();
  info.RafraichirDroits();
  EXPECT_TRUE(DroitsEgaux(info.Droits(), modification));
  // The user object and the rights object are checked separately, since a refresh has to reach
  // both.
  EXPECT_TRUE(DroitsEgaux(droits->Regles().Droits(), modification));

  // Two switches to consultation give the same rights; back to modification, nothing was lost.
  info.BasculeConsult(false);
  const TypeDroitsFonctionnelsZYV consultation = info.Droits();
  EXPECT_TRUE(droits->EstEnConsultation());
  EXPECT_FALSE(droits->PeutModifier(TypeDroitQuoi::DQ_Matiere));
  EXPECT_FALSE(droits->PeutGerer(TypeDroitQuoi::DQ_UtilisateursServeur));
  info.BasculeConsult(false);
  EXPECT_TRUE(DroitsEgaux(info.Droits(), consultation));
  // Without this, the comparisons around it would also pass if switching did nothing.
  EXPECT_FALSE(DroitsEgaux(consultation, modification));
  info.BasculeConsult(true);
  // Shows that consultation rights are not derived by cutting the current ones for good: after two
  // switches, the full modification rights are still recovered.
  EXPECT_TRUE(DroitsEgaux(info.Droits(), modification));
  EXPECT_TRUE(droits->PeutModifier(TypeDroitQuoi::DQ_Matiere));

  // The exclusive mode is followed.
  info.SetModeExclusif(true);
  // T52 is one of the rights that exclusive mode takes away in modification; leaving the mode must
  // bring everything back, not just this one.
  EXPECT_FALSE(ContientDroit(droits->Regles().Droits(), ET, 52));
  info.SetModeExclusif(false);
  EXPECT_TRUE(DroitsEgaux(info.Droits(), modification));

  // A failed login answers as an empty user and does not switch.
  TSourceDroitsInitiaux echec = Superviseur();
  echec.Reussi = false;
  IPtr<TDroitDeZYV> refuse(Creer<TDroitDeZYV>());
  TInfoUtilisateurLogueZyV perdu(echec, TypeLoginCrypte{}, 0, refuse.get());
  c.Statut = NonAutorise;
  perdu.SignalerLogin(c);
  // Asks for modification, which would raise the rights if a failed login could switch; the status
  // must remain NonAutorise.
  perdu.BasculeConsult(true);
  EXPECT_EQ(refuse->Regles().StatutConnexion(), NonAutorise);
  EXPECT_FALSE(refuse->EstSuperviseur());
  EXPECT_FALSE(refuse->PeutVoir(TypeDroitQuoi::DQ_Matiere));
}

TEST(DroitsUtilisateurLogue, EquipeDuProfesseur) {
  TSourceDroitsInitiaux professeur;
  professeur.Reussi = true;
  professeur.Enseignant = true;
  IPtr<TDroitDeZYV> droits(Creer<TDroitDeZYV>());
  TInfoUtilisateurLogueZyV info(professeur, TypeLoginCrypte{}, 12, droits.get());
  TContexteDroitsEffectifs c;
  c.Statut = AutoriseModif;
  // The team is given out of order and expected back in ascending order, 20 then 30.
  info.SignalerLogin(c, {30, 20});
  EXPECT_EQ(droits->GetNumeroProfesseur(), 12u);
  EXPECT_EQ(droits->Regles().EquipePedagogique(), (std::vector<uint32_t>{20, 30}));
  // Principal teacher of no class: an empty team.
  info.SignalerLogin(c, {});
  // A new login replaces the team: 20 and 30 from the previous call must not linger.
  EXPECT_TRUE(droits->Regles().EquipePedagogique().empty());
  // Not a teacher: never a team.
  IPtr<TDroitDeZYV> autres(Creer<TDroitDeZYV>());
  // Teacher number 12 is passed although the source is not marked as a teacher. The flag decides:
  // the number is answered as 0 and the team given at login is ignored.
  TInfoUtilisateurLogueZyV admin(Superviseur(), TypeLoginCrypte{}, 12, autres.get());
  admin.SignalerLogin(c, {30});
  EXPECT_EQ(autres->GetNumeroProfesseur(), 0u);
  EXPECT_TRUE(autres->Regles().EquipePedagogique().empty());
}

}  // namespace NV_FICHIER
}  // namespace nv

namespace nv {
namespace NV_FICHIER {

// The carrying base as the update sees it: teacher 12 is principal teacher of a class with teacher 20;
// the base has teachers 12, 20 and 30. Records every call.
class TBasePorteuseEssai : public IBasePorteuseDroits {
 public:
  // Returns the same team whoever is asked for; the number goes into the log, which lets the test
  // check that the right teacher was requested.
  std::vector<uint32_t> EquipePedagogique(uint32_t ANumeroProfesseur) override {
    Appels.push_back("équipe " + std::to_string(ANumeroProfesseur));
    return {20};
  }
  // Leaves no entry in Appels, so the expected lists tell nothing about when or how often it is
  // called.
  std::vector<uint32_t> Professeurs() override { return {12, 20, 30}; }
  // Numbers are written in the order received: {12, 20} gives "visibles 12 20", and the same
  // teachers in another order would not match.
  void RetirerProfesseursNonVisibles(const std::vector<uint32_t>& AVisibles) override {
    std::string texte = "visibles";
    for (uint32_t p : AVisibles) texte += " " + std::to_string(p);
    Appels.push_back(texte);
  }
  void DefinirExtractionTousCours() override { Appels.push_back("tous cours"); }
  void DefinirExtractionToutesSalles() override { Appels.push_back("toutes salles"); }
  void DefinirExtractionTousProfesseurs() override { Appels.push_back("tous professeurs"); }
  // Holds the calls in order, across both updates of a row; each row builds its own base and so
  // starts with an empty log.
  std::vector<std::string> Appels;
};

// The teaching team read at each update, the teachers' filtering at the first update only, the
// extraction widened on a database for each of functional rights 64, 65, 66 missing.
TEST(DroitsUtilisateurLogue, EquipeEtExtractionDeLaBasePorteuse) {
  TSourceDroitsInitiaux professeur;  // fallback rights: no general view of teachers, team and own records
  professeur.Reussi = true;
  professeur.Enseignant = true;
  TSourceDroitsInitiaux sansDroits;  // a group without any right: no functional right 162..164
  sansDroits.Reussi = true;
  sansDroits.Groupe = TSourceDroitsInitiaux::TGroupe{G::GA_Modif, {}};
  struct Cas {
    const char* Nom;
    TSourceDroitsInitiaux Source;
    uint32_t Enseignant;
    bool BaseDeDonnees;
    std::vector<std::string> Attendus;  // over two updates
  };
  // For teacher 12, the first update asks for the team, gets 20, and keeps 12 and 20 out of 12, 20
  // and 30; the second asks for the team again but does not filter. Without rights, the three
  // widenings are repeated at each update on a database, and none happens on the users' base.
  const Cas cas[] = {
      {"superviseur sur une base", Superviseur(), 0, true, {}},
      {"sans droits sur une base",
       sansDroits,
       0,
       true,
       {"tous cours", "toutes salles", "tous professeurs", "tous cours", "toutes salles", "tous professeurs"}},
      {"sans droits sur la base des utilisateurs", sansDroits, 0, false, {}},
      {"professeur", professeur, 12, true, {"équipe 12", "visibles 12 20", "équipe 12"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // Declared before info, which receives its address, so that it is destroyed after it.
    TBasePorteuseEssai base;
    IPtr<TDroitDeZYV> droits(Creer<TDroitDeZYV>());
    TInfoUtilisateurLogueZyV info(c.Source, TypeLoginCrypte{}, c.Enseignant, droits.get());
    // Must come before SignalerLogin: the first update already reads the team and filters the
    // teachers through this base.
    info.SetBasePorteuse(&base);
    TContexteDroitsEffectifs contexte;
    contexte.Statut = AutoriseModif;
    contexte.BaseDeDonnees = c.BaseDeDonnees;
    info.SignalerLogin(contexte);
    // The second update, which tells the work repeated each time from the work done once.
    info.RafraichirDroits();
    // Whole lists are compared, so an extra call, a missing one or a change of order fails the
    // row.
    EXPECT_EQ(base.Appels, c.Attendus);
    if (c.Enseignant != 0) {
      // The team read from the base reached the rights object: E18 opens a team member's identity.
      EXPECT_TRUE(droits->PeutVoirPourProfesseur(TypeDroitQuoi::DQ_Professeurs_Identite, 20));
      // Teacher 30 exists in the base but is not in the team, which shows that the right is
      // limited to the team and not open for every teacher.
      EXPECT_FALSE(droits->PeutVoirPourProfesseur(TypeDroitQuoi::DQ_Professeurs_Identite, 30));
    }
  }
}

}  // namespace NV_FICHIER
}  // namespace nv
