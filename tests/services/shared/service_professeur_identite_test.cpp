// The teacher service's identity, contact and administrative fields over a product base with the shared
// part of its local proxy lists (the real contact-details service): one table of cases (the first contact
// change creating the record and the second reusing it, the mobile's halves kept, the e-mail authorisation
// corrected or not, the quotas keeping the rendered service within the service quota, the references
// checked before the record is read or refused when it is written, the methods that skip the default-record
// check), a change of name deleting the historic namesake, a change of discipline releasing the forecast
// positions and undone with them, a preferred subject related once, a contact change the contact-details
// service refuses undoing everything, an array going on past a dead teacher, and the rights asked for the
// teacher concerned.
#include "services/shared/service_professeur.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/conversion_dynamique.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/service_drv_professeur.h"
#include "model/shared/support/cles_references.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_professeur_historique.h"
#include "model/timetable/service_zyv_previsionnel.h"
#include "model/timetable/service_zyv_relations_professeur.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "model/timetable/table_zyv_professeur_previsionnel.h"
#include "model/timetable/table_zyv_relations_professeur.h"
#include "services/shared/support/services_partages_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using O = TypeOptionOperationTableau;
using Appel = std::function<void(IServiceProfesseur&, uint32_t)>;

template <class I>
void Enregistrer(TListeProxiesServicesInvocables* AListe, I* ADouble) {
  AListe->SetProxy(I::IID, NouveauProxy(I::IID, ADouble));
}

// The historic teachers: each deletion noted, then made in the table.
class THistoriquesEssai : public TObjetInterfacable, public virtual IServiceProfesseurHistorique {
  // Supprimer has a real effect on the table while the other two methods only leave their name in
  // the journal. A rename that took another path would therefore show up as an unexpected entry
  // when Appels is compared as a whole.
  NV_CLASSE(THistoriquesEssai, TObjetInterfacable)
 public:
  THistoriquesEssai() : TObjetInterfacable(false) {}
  // The output number is left as the caller gave it, since no historic teacher is made here.
  IPtr<IResultat> Creer(const std::string&, const std::string&, uint32_t, uint32_t&) override {
    Appels.push_back("Creer");
    return nullptr;
  }
  // The call is noted before the table is touched, and the deletion is then really made, so a test
  // can check both that the service asked for it and that the record is gone. A null result stands
  // for nothing to report.
  IPtr<IResultat> Supprimer(uint32_t ANumero) override {
    Appels.push_back("Supprimer " + std::to_string(ANumero));
    Base->FProfesseurHistorique->DetruireCS(ANumero);
    return nullptr;
  }
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray&, TypeOptionOperationTableau) override {
    Appels.push_back("SupprimerTableau");
    return nullptr;
  }
  // Not owned. It stays null until the fixture's constructor sets it, and Supprimer dereferences
  // it without a check, so a test using this double elsewhere must set it first.
  TBaseXiDrv* Base = nullptr;
  std::vector<std::string> Appels;

 protected:
  // Answers for the historic-teacher interface first and leaves other identifiers to the base
  // class; without this override the proxy could not obtain the interface from the double.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceProfesseurHistorique>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// The forecast positions: each release noted with its arguments; refused when asked.
class TPrevisionnelsEssai : public TObjetInterfacable, public virtual TNonAttendu<IServiceProfesseurPrevisionnel> {
  // TNonAttendu supplies the rest of the interface, so only the release method has to be written
  // here. A newly used method of the interface needs its own override if a test is to note it.
  NV_CLASSE(TPrevisionnelsEssai, TObjetInterfacable)
 public:
  TPrevisionnelsEssai() : TObjetInterfacable(false) {}
  // Turns every argument into one line of text, so that a single string comparison covers them
  // all. Numbers {4, 9} with the other arguments at zero give "Liberer 4 9 etat 0 cause 0 profs 0
  // 0 option 0"; an empty array gives the same text with nothing between "Liberer" and "etat".
  IPtr<IResultat> ModifierEtatServiceEtProfsTableau(const TCardinalDynArray& ANumeros, TypeEtatServiceRepart AEtat,
                                                    TypeCauseEchecRepart ACause, uint32_t ASouhaite, uint32_t APropose,
                                                    O AOption) override {
    std::string texte = "Liberer";
    for (uint32_t n : ANumeros) texte += " " + std::to_string(n);
    texte += " etat " + std::to_string(static_cast<int>(AEtat)) + " cause " + std::to_string(static_cast<int>(ACause)) +
             " profs " + std::to_string(ASouhaite) + " " + std::to_string(APropose) + " option " +
             std::to_string(static_cast<int>(AOption));
    // Noted before the possible refusal, so a refused call is in the journal too.
    Appels.push_back(texte);
    // The exception carries the result type that Essayer turns into ModificationImpossible, which
    // lets a test tell this refusal from any other failure.
    if (Refuser) throw EResultat(IPtr<IResultat>(nv::Creer<TResultatBaseModificationImpossible>()));
    return nullptr;
  }
  bool Refuser = false;
  std::vector<std::string> Appels;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceProfesseurPrevisionnel>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// The teacher-subject relations: each call noted; a creation answers number 77, or is refused when asked.
class TRelationsMatiereEssai : public TObjetInterfacable, public virtual TNonAttendu<IServiceRelationProfMatiere> {
  // Nothing is written to the relation table by this double. The service may look relations up in
  // the table, but it finds only those a test has put there itself, even after a successful Creer.
  NV_CLASSE(TRelationsMatiereEssai, TObjetInterfacable)
 public:
  TRelationsMatiereEssai() : TObjetInterfacable(false) {}
  // 77 is an arbitrary answer that the caller has to pass on: finding "Principale 77 oui" in the
  // journal proves that the number returned here went into the next call. When refused, the call
  // is noted but ANumeroCree keeps its former value.
  void Creer(uint32_t AProf, uint32_t AMatiere, bool AManuelle, uint32_t& ANumeroCree) override {
    Appels.push_back("Creer " + std::to_string(AProf) + " " + std::to_string(AMatiere) + " " +
                     (AManuelle ? "manuelle" : "auto"));
    if (Refuser) throw EResultat(IPtr<IResultat>(nv::Creer<TResultatBaseModificationImpossible>()));
    ANumeroCree = 77;
  }
  // Takes the relation's number, not the teacher's or the subject's, so it can only follow a Creer
  // or a lookup that gave that number.
  void ModifierMatierePrincipale(uint32_t ARelation, bool APrincipale) override {
    Appels.push_back("Principale " + std::to_string(ARelation) + " " + (APrincipale ? "oui" : "non"));
  }
  bool Refuser = false;
  std::vector<std::string> Appels;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceRelationProfMatiere>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// The outcomes a test can tell apart. Inexistant and ReferenceInvalide are kept separate because
// they show when a bad number was caught: by a check made beforehand, or by the table at the time
// of writing.
enum class Issue { Accepte, ParDefaut, Inexistant, ReferenceInvalide, ModificationImpossible, Autre };

// Three neighbouring services are replaced by doubles that keep a journal; the contact-details
// service is left as the shared support provides it, so contact changes in these tests really
// reach the table.
class ServiceProfesseurIdentite : public ::testing::Test {
 protected:
  // S is already built when this body runs, which B() and S.Liste need. The doubles are registered
  // here, before a test first asks for the teacher service through P().
  ServiceProfesseurIdentite() {
    Historiques.Base = B();
    Enregistrer<IServiceProfesseurHistorique>(S.Liste.get(), &Historiques);
    Enregistrer<IServiceProfesseurPrevisionnel>(S.Liste.get(), &Previsionnels);
    Enregistrer<IServiceRelationProfMatiere>(S.Liste.get(), &RelationsMatiere);
  }

  TBaseXiZYV* B() { return S.B.operator->(); }
  IPtr<IServiceProfesseur> P() { return S.Service<IServiceProfesseur>(); }
  uint32_t Professeur() { return F.Creer("TXiProfesseur", true); }
  TypeProfesseur Lire(uint32_t AProfesseur) { return B()->FProfesseur->Get(AProfesseur); }
  // Reads, changes and writes back through the table itself, not the service. Test data can thus
  // be set without the service's corrections, and without adding entries to the doubles' journals.
  void Changer(uint32_t AProfesseur, const std::function<void(TypeProfesseur&)>& AChanger) {
    TypeProfesseur p = Lire(AProfesseur);
    AChanger(p);
    B()->FProfesseur->ModifierCS(AProfesseur, p);
  }
  // The teacher's contact details given by AFixer from the table's defaults.
  uint32_t AvecCoordonnees(uint32_t AProfesseur, const std::function<void(TypeCoordonnees&)>& AFixer) {
    // Starting from InitialiserArticle matters: a zeroed structure could differ from what the
    // table gives a new record, and the tests compare against those defaults.
    TypeCoordonnees c{};
    B()->FCoordonnees->InitialiserArticle(c);
    AFixer(c);
    // The record must exist before the teacher points to it, hence creation first and the link
    // afterwards. A record the teacher had before is left in the table, no longer linked from it.
    const uint32_t numero = B()->FCoordonnees->CreerCS(c);
    Changer(AProfesseur, [&](TypeProfesseur& p) { p.NumeroCoordonnees = numero; });
    return numero;
  }
  // Follows the teacher's current link on each call, so a test that must know whether the record
  // itself was replaced has to compare NumeroCoordonnees as well.
  TypeCoordonnees Coordonnees(uint32_t AProfesseur) {
    return B()->FCoordonnees->Get(Lire(AProfesseur).NumeroCoordonnees);
  }

  // Reduces a call to one Issue. Appel returns nothing, so a result that a method returns without
  // throwing is dropped and counts as Accepte; only exceptions make a refusal here.
  Issue Essayer(const Appel& AAppel, uint32_t AProfesseur) {
    try {
      AAppel(*P(), AProfesseur);
      return Issue::Accepte;
    } catch (const EResultat& e) {
      // The same exception class carries different refusals, so the type of the result inside it
      // decides. A result of neither known type ends as Autre.
      if (ConversionDynamique<TResultatBaseArticleParDefaut>(e.GetResultat().get())) return Issue::ParDefaut;
      if (ConversionDynamique<TResultatBaseModificationImpossible>(e.GetResultat().get()))
        return Issue::ModificationImpossible;
      return Issue::Autre;
    } catch (const EExceptionArticleInexistant&) {
      // Seen for a dead teacher and for references checked before the write, such as civility
      // 99999 in the table of cases.
      return Issue::Inexistant;
    } catch (const EExceptionReferencementInvalide&) {
      // Seen when the table itself rejects the reference during the write, such as grade 99999 or
      // preferred subject 0.
      return Issue::ReferenceInvalide;
    } catch (...) {
      // Any other exception becomes a plain mismatch in the caller's EXPECT_EQ, so the remaining
      // cases of a loop still run.
      return Issue::Autre;
    }
  }

  // The doubles are declared before S because members are destroyed in reverse order: S, whose
  // proxy list refers to them, goes first. Moving them below S would leave the list pointing at
  // destroyed objects while it is torn down.
  THistoriquesEssai Historiques;
  TPrevisionnelsEssai Previsionnels;
  TRelationsMatiereEssai RelationsMatiere;
  TServicesPartagesEssai S;
  // Built on the base held by S, so it has to stay declared after S.
  TFabriqueArticles F{*static_cast<TBaseXi*>(S.B.operator->()), JeuZYV()};
};

TEST_F(ServiceProfesseurIdentite, ServedByTheRealClass) {
  // A non-null cast shows that the calls below exercise TServiceProfesseur itself and not another
  // implementation of the interface.
  EXPECT_NE(ConversionDynamique<TServiceProfesseur>(P().get()), nullptr);
}

// Each case prepares a teacher, calls, and checks what is stored (or the refusal and that nothing changed).
TEST_F(ServiceProfesseurIdentite, EachFieldMethodStoresWhatItShould) {
  // Registered before the cases run, since several of them use Vide or NonDesigne as the teacher
  // to show which methods refuse a default record and which let it through.
  const TProfesseursReserves reserves = EnregistrerProfesseursReserves(*B());
  // Preparer runs when its case is reached, not when the table is built, and its answer is the
  // teacher given to both Faire and Verifier. Verifier may be null when the outcome alone is the
  // check.
  struct Cas {
    const char* Nom;
    std::function<uint32_t()> Preparer;
    Appel Faire;
    Issue Attendue;
    std::function<void(uint32_t)> Verifier;
  };
  auto nouveau = [this] { return Professeur(); };
  const uint32_t statut = Lire(Professeur()).NumeroStatut;  // a fresh status of its own
  // The reserved teacher makes the order of checks visible. Status 0 on Vide gives Inexistant, so
  // the reference is checked before the default record is. Subject 0 on Vide gives ParDefaut, so 0
  // passes that first check; on an ordinary teacher the same 0 goes further and is stopped by the
  // write, with ReferenceInvalide.
  const Cas cas[] = {
      {"first contact change creates the record with the table's defaults and that line", nouveau,
       [](IServiceProfesseur& s, uint32_t n) { s.ModifierAdresse1(n, "12 rue des Lilas"); }, Issue::Accepte,
       [this](uint32_t n) {
         // A failed ASSERT leaves this lambda only, not the test: it avoids reading a contact
         // record that does not exist, and the loop then goes on with the next case.
         ASSERT_TRUE(B()->FCoordonnees->Existe(Lire(n).NumeroCoordonnees));
         TypeCoordonnees attendu{};
         B()->FCoordonnees->InitialiserArticle(attendu);
         const TypeCoordonnees c = Coordonnees(n);
         EXPECT_EQ(c.Adresse1, "12 rue des Lilas");
         EXPECT_EQ(c.Adresse2, attendu.Adresse2);
         EXPECT_EQ(c.EMailAutorise, attendu.EMailAutorise);
         // Noted before the second change so that an equal number afterwards proves reuse.
         // Adresse1 must also survive the postal code's change, which shows that a one-field
         // method keeps the stored values of the other fields.
         const uint32_t premier = Lire(n).NumeroCoordonnees;
         P()->ModifierCodePostal(n, "75011");
         EXPECT_EQ(Lire(n).NumeroCoordonnees, premier);
         EXPECT_EQ(Coordonnees(n).Adresse1, "12 rue des Lilas");
         EXPECT_EQ(Coordonnees(n).CodePostal, "75011");
       }},
      {"whole contact details: created, then the same record modified", nouveau,
       [](IServiceProfesseur& s, uint32_t n) {
         // Starts zeroed, not from the table's defaults, as the caller gives the whole record here
         // and the service does not fill one field of its own.
         TypeCoordonnees c{};
         c.Adresse1 = "premier";
         s.ModifierCoordonnees(n, c);
       },
       Issue::Accepte,
       [this](uint32_t n) {
         const uint32_t premier = Lire(n).NumeroCoordonnees;
         EXPECT_EQ(Coordonnees(n).Adresse1, "premier");
         // Taken from the stored record, so that the second call differs from it by Adresse1
         // alone.
         TypeCoordonnees c = Coordonnees(n);
         c.Adresse1 = "second";
         P()->ModifierCoordonnees(n, c);
         EXPECT_EQ(Lire(n).NumeroCoordonnees, premier);
         EXPECT_EQ(Coordonnees(n).Adresse1, "second");
       }},
      {"a dead town refused by the contact-details service leaves no record", nouveau,
       [](IServiceProfesseur& s, uint32_t n) { s.ModifierVille(n, 99999); }, Issue::ReferenceInvalide,
       [this](uint32_t n) { EXPECT_EQ(Lire(n).NumeroCoordonnees, 0u); }},
      {"mobile number keeps the stored prefix",
       [this] {
         const uint32_t n = Professeur();
         AvecCoordonnees(n, [](TypeCoordonnees& c) { c.TelephonePortable = {"+33", "0600000000"}; });
         return n;
       },
       [](IServiceProfesseur& s, uint32_t n) { s.ModifierTelephonePortable(n, "0611223344"); }, Issue::Accepte,
       [this](uint32_t n) {
         // Prefix and number are stored as one pair, so writing the number must carry the old
         // prefix along: {"+33", "0600000000"} becomes {"+33", "0611223344"}.
         EXPECT_EQ(Coordonnees(n).TelephonePortable.Indicatif, "+33");
         EXPECT_EQ(Coordonnees(n).TelephonePortable.Numero, "0611223344");
       }},
      {"prefix keeps the stored mobile number",
       [this] {
         const uint32_t n = Professeur();
         AvecCoordonnees(n, [](TypeCoordonnees& c) { c.TelephonePortable = {"+33", "0600000000"}; });
         return n;
       },
       [](IServiceProfesseur& s, uint32_t n) { s.ModifierIndicatif(n, "+262"); }, Issue::Accepte,
       [this](uint32_t n) {
         // The reverse of the previous case: {"+33", "0600000000"} becomes {"+262", "0600000000"}.
         EXPECT_EQ(Coordonnees(n).TelephonePortable.Indicatif, "+262");
         EXPECT_EQ(Coordonnees(n).TelephonePortable.Numero, "0600000000");
       }},
      {"mobile number on a teacher without contact details", nouveau,
       [](IServiceProfesseur& s, uint32_t n) { s.ModifierTelephonePortable(n, "0611223344"); }, Issue::Accepte,
       [this](uint32_t n) { EXPECT_EQ(Coordonnees(n).TelephonePortable.Numero, "0611223344"); }},
      {"e-mail on a new record with the correction: authorised", nouveau,
       [](IServiceProfesseur& s, uint32_t n) { s.ModifierEmail(n, "a@b.fr", true); }, Issue::Accepte,
       [this](uint32_t n) {
         EXPECT_EQ(Coordonnees(n).EMail, "a@b.fr");
         EXPECT_TRUE(Coordonnees(n).EMailAutorise);
       }},
      {"e-mail on a new record without the correction: the table's initial authorisation", nouveau,
       [](IServiceProfesseur& s, uint32_t n) { s.ModifierEmail(n, "a@b.fr", false); }, Issue::Accepte,
       [this](uint32_t n) {
         // The expected authorisation is read from the table's defaults and not written as true or
         // false, so the case still holds if that default changes.
         TypeCoordonnees initial{};
         B()->FCoordonnees->InitialiserArticle(initial);
         EXPECT_EQ(Coordonnees(n).EMail, "a@b.fr");
         EXPECT_EQ(Coordonnees(n).EMailAutorise, initial.EMailAutorise);
       }},
      {"e-mail emptied with the correction: no longer authorised",
       [this] {
         const uint32_t n = Professeur();
         // The authorisation starts at true, otherwise finding it false afterwards would not show
         // that the correction had acted.
         AvecCoordonnees(n, [](TypeCoordonnees& c) { c.EMail = "x@y.fr", c.EMailAutorise = true; });
         return n;
       },
       [](IServiceProfesseur& s, uint32_t n) { s.ModifierEmail(n, "", true); }, Issue::Accepte,
       [this](uint32_t n) {
         EXPECT_EQ(Coordonnees(n).EMail, "");
         EXPECT_FALSE(Coordonnees(n).EMailAutorise);
       }},
      {"service quota lowered below the rendered service lowers it",
       [this] {
         const uint32_t n = Professeur();
         // Rendered service may not exceed the service quota. Here 0.7 fits under 0.75, but the
         // quota then drops to 0.5, so the rendered service is brought down to 0.5 in the same
         // call.
         Changer(n, [](TypeProfesseur& p) { p.QuotiteService = {0.75}, p.QuotiteServiceRendu = {0.7}; });
         return n;
       },
       [](IServiceProfesseur& s, uint32_t n) { s.ModifierQuotiteService(n, 0.5); }, Issue::Accepte,
       [this](uint32_t n) {
         EXPECT_DOUBLE_EQ(Lire(n).QuotiteService.FValeur, 0.5);
         EXPECT_DOUBLE_EQ(Lire(n).QuotiteServiceRendu.FValeur, 0.5);
       }},
      {"service quota raised leaves the rendered service",
       [this] {
         const uint32_t n = Professeur();
         // The limit works downwards only: from 0.5 to 0.75 the quota rises, and the rendered 0.25
         // is neither scaled nor raised with it.
         Changer(n, [](TypeProfesseur& p) { p.QuotiteService = {0.5}, p.QuotiteServiceRendu = {0.25}; });
         return n;
       },
       [](IServiceProfesseur& s, uint32_t n) { s.ModifierQuotiteService(n, 0.75); }, Issue::Accepte,
       [this](uint32_t n) { EXPECT_DOUBLE_EQ(Lire(n).QuotiteServiceRendu.FValeur, 0.25); }},
      {"rendered service above the quota is stored as the quota",
       [this] {
         const uint32_t n = Professeur();
         // A value above the limit is reduced, not refused: 0.9 asked against a quota of 0.5 is
         // accepted and stored as 0.5.
         Changer(n, [](TypeProfesseur& p) { p.QuotiteService = {0.5}, p.QuotiteServiceRendu = {0.25}; });
         return n;
       },
       [](IServiceProfesseur& s, uint32_t n) { s.ModifierQuotiteServiceRendu(n, 0.9); }, Issue::Accepte,
       [this](uint32_t n) { EXPECT_DOUBLE_EQ(Lire(n).QuotiteServiceRendu.FValeur, 0.5); }},
      {"status changed", nouveau, [statut](IServiceProfesseur& s, uint32_t n) { s.ModifierStatut(n, statut); },
       Issue::Accepte, [this, statut](uint32_t n) { EXPECT_EQ(Lire(n).NumeroStatut, statut); }},
      {"status 0 refused before the record is read (even the empty teacher's)", [&] { return reserves.Vide; },
       [](IServiceProfesseur& s, uint32_t n) { s.ModifierStatut(n, 0); }, Issue::Inexistant, nullptr},
      {"preferred subject 0 passes the check, refused when written", nouveau,
       [](IServiceProfesseur& s, uint32_t n) { s.ModifierMatierePref(n, 0); }, Issue::ReferenceInvalide,
       [this](uint32_t n) {
         // The refusal must leave no trace on either side: the subject is still set, and no
         // relation was asked for. The journal is emptied before each case, so an entry could only
         // come from this call.
         EXPECT_NE(Lire(n).NumeroMatierePref, 0u);
         EXPECT_TRUE(RelationsMatiere.Appels.empty());
       }},
      {"preferred subject 0 on the empty teacher: the default record's refusal", [&] { return reserves.Vide; },
       [](IServiceProfesseur& s, uint32_t n) { s.ModifierMatierePref(n, 0); }, Issue::ParDefaut, nullptr},
      {"profile 0 refused when written", nouveau,
       [](IServiceProfesseur& s, uint32_t n) { s.ModifierAutorisation(n, 0); }, Issue::ReferenceInvalide,
       [this](uint32_t n) { EXPECT_NE(Lire(n).NumeroAutorisation, 0u); }},
      {"civility 0 accepted",
       [this] {
         // A real civility is set first, so that reading 0 afterwards proves the write took place.
         const uint32_t n = Professeur();
         Changer(n, [this](TypeProfesseur& p) { p.NumeroCivilite = F.Creer("TXiCivilite"); });
         return n;
       },
       [](IServiceProfesseur& s, uint32_t n) { s.ModifierCivilite(n, 0); }, Issue::Accepte,
       [this](uint32_t n) { EXPECT_EQ(Lire(n).NumeroCivilite, 0u); }},
      {"dead civility refused", nouveau, [](IServiceProfesseur& s, uint32_t n) { s.ModifierCivilite(n, 99999); },
       Issue::Inexistant, nullptr},
      {"dead grade refused by the table when written", nouveau,
       [](IServiceProfesseur& s, uint32_t n) { s.ModifierGrade(n, 99999); }, Issue::ReferenceInvalide,
       [this](uint32_t n) { EXPECT_NE(Lire(n).NumeroGrade, 99999u); }},
      {"a text is cut to the field's capacity", nouveau,
       [](IServiceProfesseur& s, uint32_t n) { s.ModifierAbreviationNom(n, "ABCDEFGH"); }, Issue::Accepte,
       [this](uint32_t n) { EXPECT_EQ(static_cast<std::string>(Lire(n).AbreviationNom), "ABCDE"); }},
      {"plain field of the empty teacher refused", [&] { return reserves.Vide; },
       [](IServiceProfesseur& s, uint32_t n) { s.ModifierInfos(n, "x"); }, Issue::ParDefaut, nullptr},
      {"plain field of the not-designated teacher refused", [&] { return reserves.NonDesigne; },
       [](IServiceProfesseur& s, uint32_t n) { s.ModifierCommentaire(n, "x"); }, Issue::ParDefaut, nullptr},
      {"contact field of the empty teacher refused, no record made", [&] { return reserves.Vide; },
       [](IServiceProfesseur& s, uint32_t n) { s.ModifierAdresse1(n, "x"); }, Issue::ParDefaut,
       [this](uint32_t n) { EXPECT_EQ(Lire(n).NumeroCoordonnees, 0u); }},
      {"generation number of the empty teacher: no default-record check", [&] { return reserves.Vide; },
       [](IServiceProfesseur& s, uint32_t n) { s.ModifierNumeroGeneration(n, 4); }, Issue::Accepte,
       [this](uint32_t n) { EXPECT_EQ(Lire(n).NumeroGeneration, 4u); }},
      {"generation number of a dead teacher refused",
       [this] {
         // Skipping the default-record check does not skip the teacher's existence: a deleted
         // number is still refused.
         const uint32_t n = Professeur();
         B()->FProfesseur->DetruireCS(n);
         return n;
       },
       [](IServiceProfesseur& s, uint32_t n) { s.ModifierNumeroGeneration(n, 4); }, Issue::Inexistant, nullptr},
      {"timetable consultation of the not-designated teacher: no default-record check",
       [&] { return reserves.NonDesigne; },
       [](IServiceProfesseur& s, uint32_t n) { s.ModifierAutorisationConsultationCDT(n, true); }, Issue::Accepte,
       [this](uint32_t n) { EXPECT_TRUE(Lire(n).ConsultationCDTAutorisee); }},
      {"dead teacher",
       [this] {
         const uint32_t n = Professeur();
         B()->FProfesseur->DetruireCS(n);
         return n;
       },
       [](IServiceProfesseur& s, uint32_t n) { s.ModifierNUMEN(n, "x"); }, Issue::Inexistant, nullptr},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    RelationsMatiere.Appels.clear();
    const uint32_t n = c.Preparer();
    // A dead teacher cannot be read, so its state is neither taken before the call nor compared
    // after it.
    const bool vivant = B()->FProfesseur->Existe(n);
    const TypeProfesseur avant = vivant ? Lire(n) : TypeProfesseur{};
    EXPECT_EQ(Essayer(c.Faire, n), c.Attendue);
    // A general check on Ident for refused calls; whether the field aimed at kept its value is
    // left to the case's own Verifier.
    if (c.Attendue != Issue::Accepte && vivant) {
      EXPECT_EQ(Lire(n).Ident, avant.Ident);
    }
    // Calling an empty std::function would throw, so a null Verifier has to be skipped.
    if (c.Verifier) c.Verifier(n);
  }
}

TEST_F(ServiceProfesseurIdentite, RemplirTableauSansPhotoAlwaysAnswersAnEmptyArrayAndNoResult) {
  // The array is both input and output: it goes in with two numbers, to show that it is emptied
  // and not merely left empty.
  TCardinalDynArray tableau{Professeur(), 5};
  EXPECT_FALSE(P()->RemplirTableauSansPhoto(tableau));
  EXPECT_TRUE(tableau.empty());
}

TEST_F(ServiceProfesseurIdentite, ANewNameDeletesTheHistoricNamesakeAccentsAside) {
  struct Cas {
    const char* Nom;
    bool ParLePrenom;
    std::string Historique[2];  // its name and first name
    bool Supprime;
  };
  // Each teacher starts as Dupont Zoe. Renamed to Helene, it matches the historic Hélène Zoé once
  // accents are ignored, but not Hélène Anna, so both names have to agree. In the last case it is
  // the first name that changes, and the unchanged Dupont completes the match.
  const Cas cas[] = {
      {"name, same first name", false, {"Hélène", "Zoé"}, true},
      {"name, another first name", false, {"Hélène", "Anna"}, false},
      {"first name, same name", true, {"Dupont", "Zoé"}, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Historiques.Appels.clear();
    const uint32_t n = Professeur();
    // Written through the table so that this preparation cannot itself set off a deletion of
    // historic teachers.
    Changer(n, [](TypeProfesseur& p) { p.Nom = "Dupont", p.Prenom = "Zoe"; });
    const uint32_t h = S.B.Article(*B()->FProfesseurHistorique, [&](TypeProfesseurHistorique& a) {
      a.Nom = c.Historique[0], a.Prenom = c.Historique[1];
    });
    if (c.ParLePrenom)
      P()->ModifierPrenom(n, "Zoé");
    else
      P()->ModifierNom(n, "Helene");
    EXPECT_EQ(B()->FProfesseurHistorique->Existe(h), !c.Supprime);
    // The whole journal is compared: one deletion of that very record, or no call at all.
    EXPECT_EQ(Historiques.Appels,
              c.Supprime ? std::vector<std::string>{"Supprimer " + std::to_string(h)} : std::vector<std::string>{});
    // Leaves each case with its own historic record only; the one that matched has already been
    // deleted by the double.
    if (!c.Supprime) B()->FProfesseurHistorique->DetruireCS(h);
    B()->FProfesseur->DetruireCS(n);
  }
}

TEST_F(ServiceProfesseurIdentite, ADisciplineChangeReleasesTheForecastPositionsAndIsUndoneWithThem) {
  const uint32_t n = Professeur();
  const uint32_t ancienne = Lire(n).NumeroDiscipline;
  const uint32_t nouvelle = F.Creer("TXiDiscipline");
  // Released even when the discipline does not change.
  P()->ModifierDiscipline(n, ancienne);
  P()->ModifierDiscipline(n, nouvelle);
  EXPECT_EQ(Lire(n).NumeroDiscipline, nouvelle);
  // No number follows "Liberer" because the array passed is empty for this teacher: the release is
  // asked for even when there is nothing to release.
  const std::string liberer = "Liberer etat 0 cause 0 profs 0 0 option 0";
  // Two entries for two calls, the first of which set the discipline the teacher already had.
  EXPECT_EQ(Previsionnels.Appels, (std::vector<std::string>{liberer, liberer}));

  // From here the double throws, after noting the call. Reading the discipline afterwards shows
  // whether the service kept its own change despite the failed release.
  Previsionnels.Refuser = true;
  EXPECT_EQ(Essayer([&](IServiceProfesseur& s, uint32_t p) { s.ModifierDiscipline(p, ancienne); }, n),
            Issue::ModificationImpossible);
  EXPECT_EQ(Lire(n).NumeroDiscipline, nouvelle);
}

TEST_F(ServiceProfesseurIdentite, APreferredSubjectIsRelatedToTheTeacherOnce) {
  const uint32_t vide = F.Creer("TXiMatiere");
  // Without this designation the third case would be an ordinary unrelated subject, and the
  // service would ask for a relation.
  B()->FMatiere->SetNumeroArticleVide(vide);
  const uint32_t n = Professeur();
  const uint32_t liee = F.Creer("TXiMatiere");
  // Put straight into the table, where the service looks for existing relations; going through the
  // double would store nothing.
  S.B.Article(*B()->FRelationProfMatiere,
              [&](TypeRelationProfMatiere& r) { r.NumeroProf = n, r.NumeroMatiere = liee; });
  const uint32_t libre = F.Creer("TXiMatiere");
  struct Cas {
    const char* Nom;
    uint32_t Matiere;
    std::vector<std::string> Appels;
  };
  // The order counts: the last case leaves the reserved subject as the preferred one, and the
  // refusal checked after the loop expects to find it still there.
  const Cas cas[] = {
      {"a new subject: relation created, manual, made main",
       libre,
       {"Creer " + std::to_string(n) + " " + std::to_string(libre) + " manuelle", "Principale 77 oui"}},
      {"a subject already related: nothing", liee, {}},
      {"the reserved empty subject: nothing", vide, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    RelationsMatiere.Appels.clear();
    P()->ModifierMatierePref(n, c.Matiere);
    EXPECT_EQ(Lire(n).NumeroMatierePref, c.Matiere);
    EXPECT_EQ(RelationsMatiere.Appels, c.Appels);
  }
  // A refused relation undoes the change of subject.
  RelationsMatiere.Refuser = true;
  // The subject libre can be used again because the double stored no relation for it: the service
  // still finds none, calls Creer, and meets the refusal.
  EXPECT_EQ(Essayer([&](IServiceProfesseur& s, uint32_t p) { s.ModifierMatierePref(p, libre); }, n),
            Issue::ModificationImpossible);
  EXPECT_EQ(Lire(n).NumeroMatierePref, vide);
  // A dead subject is refused before anything.
  RelationsMatiere.Appels.clear();
  EXPECT_EQ(Essayer([&](IServiceProfesseur& s, uint32_t p) { s.ModifierMatierePref(p, 99999); }, n), Issue::Inexistant);
  EXPECT_TRUE(RelationsMatiere.Appels.empty());
}

TEST_F(ServiceProfesseurIdentite, AContactRecordUsedByAnotherTeacherIsRefusedAndNothingChanges) {
  // One contact record belongs to one teacher at most. The other teacher's link is what makes
  // partage unavailable to n.
  const uint32_t autre = Professeur();
  const uint32_t partage = AvecCoordonnees(autre, [](TypeCoordonnees& c) { c.Adresse1 = "autre"; });
  const uint32_t n = Professeur();
  const uint32_t sienne = AvecCoordonnees(n, [](TypeCoordonnees& c) { c.Adresse1 = "sienne"; });
  EXPECT_EQ(Essayer([&](IServiceProfesseur& s, uint32_t p) { s.ModifierNumeroCoordonnees(p, partage, true); }, n),
            Issue::ModificationImpossible);
  EXPECT_EQ(Lire(n).NumeroCoordonnees, sienne);
  // The call asked for the old record to be deleted, so its survival shows that a refusal leaves
  // no deletion behind.
  EXPECT_TRUE(B()->FCoordonnees->Existe(sienne));

  // A free record: taken, the old one deleted on request.
  TypeCoordonnees libre{};
  B()->FCoordonnees->InitialiserArticle(libre);
  // Created without linking it to a teacher, which is what makes it free to take.
  const uint32_t nouvelle = B()->FCoordonnees->CreerCS(libre);
  P()->ModifierNumeroCoordonnees(n, nouvelle, true);
  EXPECT_EQ(Lire(n).NumeroCoordonnees, nouvelle);
  EXPECT_FALSE(B()->FCoordonnees->Existe(sienne));
}

TEST_F(ServiceProfesseurIdentite, AnArrayGoesOnPastADeadTeacherAndReportsIt) {
  // Made before the deletion, so that none reuses the dead teacher's number.
  const uint32_t a = Professeur();
  const uint32_t b = Professeur();
  const uint32_t c = Professeur();
  const uint32_t mort = Professeur();
  B()->FProfesseur->DetruireCS(mort);
  const uint32_t civilite = F.Creer("TXiCivilite");
  // The dead teacher sits in the middle, so that b's new civility proves the array went on past
  // it. The error is reported by the returned result, not by an exception.
  IPtr<IResultat> r = P()->ModifierCiviliteTableau({a, mort, b}, civilite, O::OOT_ContinuerSiErreur);
  EXPECT_TRUE(r);
  EXPECT_EQ(Lire(a).NumeroCivilite, civilite);
  EXPECT_EQ(Lire(b).NumeroCivilite, civilite);

  // With this option the dead teacher ends the call by an exception, which counts as Autre and not
  // as Inexistant, unlike the single-teacher methods. Elements are handled in order: c, before it,
  // keeps its new text, and b, after it, is never reached.
  EXPECT_EQ(Essayer(
                [&](IServiceProfesseur& s, uint32_t p) {
                  s.ModifierInfosTableau({p, mort, b}, "infos", O::OOT_AnnulerSiErreur);
                },
                c),
            Issue::Autre);
  EXPECT_EQ(static_cast<std::string>(Lire(c).Infos), "infos");  // each element stands alone
  EXPECT_NE(static_cast<std::string>(Lire(b).Infos), "infos");
}

// The check a peer's call goes through, with fake rights of the request: a teacher granted a method's
// subject on its own records only may call it for itself, not for another teacher.
TEST_F(ServiceProfesseurIdentite, RightsAreAskedForTheTeacherConcernedOnTheMethodsSubject) {
  using Q = TypeDroitQuoi;
  // Pairs each method with the subject its rights check must ask about; a method moved to another
  // subject has to be changed here as well.
  const struct {
    const char* Methode;
    Q Sujet;
  } cas[] = {{"ModifierNom", Q::DQ_Professeurs_Identite},
             {"ModifierAdresse1", Q::DQ_Professeurs_Identite},
             {"ModifierEmail", Q::DQ_Professeurs_Identite},
             {"ModifierStatut", Q::DQ_Professeurs_InfoProfessionnel},
             {"ModifierQuotiteService", Q::DQ_Professeurs_InfoProfessionnel},
             {"ModifierDiscipline", Q::DQ_Professeurs_Caracteristique},
             {"ModifierAutorisation", Q::DQ_AffectionProfilProfesseur}};
  const uint32_t lui = 11;
  const uint32_t autre = 12;
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Methode);
    // Made anew for each method, so that the questions and the journal compared below hold only
    // this method's two calls.
    TDroitsAppelEnregistres droits;
    droits.Droits.ProfesseurConnecte = lui;
    // The one grant covers this subject on the teacher's own records, so a check on another
    // subject would refuse even the first call and fail the case.
    droits.Droits.AccordesSurSesFiches = {{TypeDroitDe::DE_Modifier, c.Sujet}};
    // Runs the rights check alone, without calling the method itself, so 11 and 12 need not be
    // teachers in the base.
    auto appeler = [&](uint32_t AProfesseur) {
      // The check obtains the call's arguments through this callback, by parameter name. Only
      // ANumeroProfesseur is answered; false means there is no value for that name. Renaming the
      // parameter in the interface would break this link.
      TDroitsServices::VerifierAppel(IServiceProfesseur::IID, c.Methode, [&](const std::string& p, uint32_t& n) {
        if (p != "ANumeroProfesseur") return false;
        n = AProfesseur;
        return true;
      });
    };
    EXPECT_NO_THROW(appeler(lui));
    EXPECT_ANY_THROW(appeler(autre));
    const std::string question = TDroitsAppelFaux::Texte(TypeDroitDe::DE_Modifier, c.Sujet) + " prof ";
    // One question per call, in call order: the first ends in "prof 11", the second in "prof 12".
    // This proves that the teacher's number was read from the argument and not taken from the
    // connected teacher.
    EXPECT_EQ(droits.Droits.Questions,
              (std::vector<std::string>{question + std::to_string(lui), question + std::to_string(autre)}));
    EXPECT_EQ(droits.Droits.Journal.size(), 1u);
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
