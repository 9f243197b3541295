// The pupils' services on a product base made current with the product's local proxy list, the services
// the pupils reach replaced by recording doubles (support/espions_services.h) that apply their deletions
// to the tables: subject options, council convocations and unavailabilities, memberships, meetings and
// their invitations, shared responsibles, responsibles links, family links, SMS, modification marks,
// publications, letters, national pupils and contact details. `Eleve` makes a pupil, `Peupler` gives it
// one record in every table its deletion empties (both responsibles, the second shared with another
// pupil, a contact record, a national pupil it is linked to with a second pupil), `Compter` answers how
// many records each of those tables holds; `CoordonneesReelles` puts the list's own contact-details
// service back in place of its double. A counting hook on the pupils' table tells how many times a
// pupil was written.
//
// Ownership: the fixture owns its doubles (declared before the base, so that they outlive the list) and
// the base. Header only; one thread.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/domain/support/base_zyv_courante.h"
#include "kernel/proxies_services.h"
#include "kernel/xi.h"
#include "model/params/parametres_configuration.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/messages_cp.h"
#include "model/shared/service_drv_messages.h"
#include "model/shared/support/cles_references.h"
#include "model/shared/table_cp_lettres.h"
#include "model/shared/table_cp_sms.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/shared/table_drv_responsable.h"
#include "model/timetable/service_zyv_conseils.h"
#include "model/timetable/service_zyv_eleve.h"
#include "model/timetable/service_zyv_eleve_gep.h"
#include "model/timetable/service_zyv_familles.h"
#include "model/timetable/service_zyv_modification_ressource.h"
#include "model/timetable/service_zyv_relation_matiere_eleve.h"
#include "model/timetable/service_zyv_relation_ressource_eleve.h"
#include "model/timetable/service_zyv_rencontre.h"
#include "model/timetable/service_zyv_responsables_eleve.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "model/timetable/table_zyv_convocations_conseil.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_famille.h"
#include "model/timetable/table_zyv_modifications_publications.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"
#include "model/timetable/table_zyv_relations_rencontre.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "net/services/proxies_services_locaux.h"
#include "services/timetable/support/espions_services.h"

namespace nv::test {

// Counts the writes of a table's existing records.
class THookModifications : public THookXi {
 public:
  // The counter is held by reference, so it must outlive the table the hook is attached to;
  // TElevesEssai declares EcrituresEleves before its base for that reason.
  explicit THookModifications(uint32_t& ACompte) : FCompte(ACompte) {}
  void HookApresModification(uint32_t) override { ++FCompte; }
  // No state is kept per transaction and the rollback does nothing, so a modification that is
  // later rolled back stays in the count.
  TObject* HookInitTrans() override { return nullptr; }
  void HookRollback(TObject*) override {}
  void HookCommit(TObject*) override {}

 private:
  uint32_t& FCompte;
};

// Adds the change of year kind to the plain array deletion. The change is really written to the
// subject options, so a test can check the table as well as the journal.
class TOptionsEspion : public TSuppressionEspion<IServiceRelationMatiereEleve> {
 public:
  using TSuppressionEspion::TSuppressionEspion;
  IPtr<IResultat> ModifierGenreAnneeTableau(const TCardinalDynArray& ANumeros, TypeGenreAnnee AGenreAnnee,
                                            TypeOptionOperationTableau AOption) override {
    // Noting comes before any write because Noter raises when the journal's Refuse names this
    // double; a refused call therefore leaves the options as they were.
    Noter("ModifierGenreAnneeTableau " + Liste(ANumeros) + " " + N(static_cast<uint32_t>(AGenreAnnee)) + " " +
          N(AOption));
    for (uint32_t n : ANumeros) {
      // The record is read, changed in one field and written back, which keeps the option's pupil,
      // subject and other fields.
      TypeRelationMatiereEleve r = J.Base->FRelationMatiereEleve->Get(n);
      r.GenreAnnee = AGenreAnnee;
      J.Base->FRelationMatiereEleve->ModifierCS(n, r);
    }
    // An empty result stands for success, the same answer the deletion helper of TEspion gives
    // once it has destroyed its records.
    return {};
  }
};

// Deletes and creates memberships in the table itself. The three flags of the deletion go to the
// journal but do not change which records are destroyed.
class TAppartenancesEspion : public TEspion<IServiceRelationRessourceEleve> {
 public:
  using TEspion::TEspion;
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& ANumeros, bool AGestionParEleve, bool ALiensAuto,
                                   bool ADelegue, TypeOptionOperationTableau AOption) override {
    // Flags are written as 1 or 0 in parameter order: deleting records 3 and 4 with only
    // AGestionParEleve set begins "Appartenances.SupprimerTableau [3,4] 1 0 0", followed by the
    // option's number.
    return Supprimer("SupprimerTableau " + Liste(ANumeros) + " " + N(AGestionParEleve) + " " + N(ALiensAuto) + " " +
                         N(ADelegue) + " " + N(AOption),
                     ANumeros);
  }
  void Creer(uint32_t ANumeroRessource, TypeGenreRessource AGenre, uint32_t ANumeroEleve,
             uint32_t& ANumeroCree) override {
    Noter("Creer " + N(ANumeroRessource) + " " + N(static_cast<uint32_t>(AGenre)) + " " + N(ANumeroEleve));
    // The record is initialised by its table before the three fields are set, so the fields not
    // given here hold the table's initial values. ANumeroCree is assigned last and keeps the
    // caller's value if the call is refused.
    TypeRelationRessourceEleve r{};
    J.Base->FRelationRessourceEleve->InitialiserArticle(r);
    r.GenreRessource = AGenre;
    r.NumeroRessource = ANumeroRessource;
    r.NumeroEleve = ANumeroEleve;
    ANumeroCree = J.Base->FRelationRessourceEleve->CreerCS(r);
  }
};

// A meeting goes with its invitations.
class TRencontresEspion : public TEspion<IServiceRencontre> {
 public:
  using TEspion::TEspion;
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& ANumeros, TypeOptionOperationTableau AOption) override {
    // The whole array makes a single journal entry, and a refusal raised here comes before the
    // first meeting is destroyed. This double is built without a table, hence its own loop instead
    // of the helper of TEspion.
    Noter("SupprimerTableau " + Liste(ANumeros) + " " + N(AOption));
    for (uint32_t n : ANumeros) Detruire(n);
    return {};
  }
  void Supprimer(uint32_t ANumeroRencontre) override {
    Noter("Supprimer " + N(ANumeroRencontre));
    Detruire(ANumeroRencontre);
  }

 private:
  // Shared by both deletions and silent in the journal: the invitations are destroyed directly in
  // their table, so no "Invitations.Supprimer" entry appears for them.
  void Detruire(uint32_t ARencontre) {
    // Invitations go before the meeting they refer to, so that no reference to the meeting is left
    // when it is destroyed.
    for (uint32_t i : J.Base->FRelationRencontreResponsable->NumerosArticlesDeRencontreNumero(ARencontre))
      J.Base->FRelationRencontreResponsable->DetruireCS(i);
    J.Base->FRencontre->DetruireCS(ARencontre);
  }
};

class TInvitationsEspion : public TEspion<IServiceRelationRencontreResponsable> {
 public:
  using TEspion::TEspion;
  void Supprimer(uint32_t ANumero) override {
    Noter("Supprimer " + N(ANumero));
    // Reached only when the call was not refused; the meeting itself stays, even if this was its
    // last invitation.
    J.Base->FRelationRencontreResponsable->DetruireCS(ANumero);
  }
};

// The shared responsible's deletion is only noted (its own cascade is its service's).
class TResponsablesEspion : public TEspion<IServiceResponsable> {
 public:
  using TEspion::TEspion;
  IPtr<IResultat> Supprimer(uint32_t ANumeroResponsable) override {
    // The record stays in the responsibles' table, so a test judges this deletion by the journal
    // and not by the table.
    Noter("Supprimer " + N(ANumeroResponsable));
    return {};
  }
};

// The links are really destroyed by the inherited array deletion, whereas the assignment of a
// default responsible leaves a journal entry and changes no link.
class TLiensResponsablesEspion : public TSuppressionEspion<IServiceResponsablesEleve> {
 public:
  using TSuppressionEspion::TSuppressionEspion;
  void AffecterResponsableParDefautA(uint32_t ALien, uint32_t AResponsable) override {
    Noter("AffecterResponsableParDefautA " + N(ALien) + " " + N(AResponsable));
  }
};

class TSMSEspion : public TEspion<IServiceSMSEnvoyeDRV>, public virtual TNonAttendu<IServiceSMSEnvoye> {
 public:
  using TEspion::TEspion;
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& ANumeros, TypeOptionOperationTableau AOption) override {
    // The call is qualified to pick the helper of TEspion, whatever the second base declares under
    // the same name. The helper notes the call, then destroys the records in the table given at
    // construction.
    return TEspion::Supprimer("SupprimerTableau " + Liste(ANumeros) + " " + N(AOption), ANumeros);
  }
};

class TLettresEspion : public TEspion<IServiceLettreEnvoyeeDRV>, public virtual TNonAttendu<IServiceLettreEnvoyee> {
 public:
  using TEspion::TEspion;
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& ANumeros, TypeOptionOperationTableau AOption) override {
    return TEspion::Supprimer("SupprimerTableau " + Liste(ANumeros) + " " + N(AOption), ANumeros);
  }
};

// A deletion is noted without touching the table, so the "EleveGEP" count of Compter does not drop
// when the service calls it; look for "ElevesGEP.Supprimer" in the journal instead.
class TElevesGEPEspion : public TEspion<IServiceEleveGEP> {
 public:
  using TEspion::TEspion;
  void Supprimer(uint32_t ANumeroEleveGEP) override { Noter("Supprimer " + N(ANumeroEleveGEP)); }
};

// The contact details: created and changed in their table, deleted and replaced as noted.
class TCoordonneesEspion : public TEspion<IServiceCoordonnees> {
 public:
  using TEspion::TEspion;
  IPtr<IResultat> CreerSurModele(TypeCoordonnees& ACoordonnees, uint32_t& ANumeroCree) override {
    Noter("CreerSurModele " + ACoordonnees.Adresse1);
    // The created number is a real one of the table, so the caller can store it in a pupil and
    // read the record back.
    ANumeroCree = J.Base->FCoordonnees->CreerCS(ACoordonnees);
    return {};
  }
  IPtr<IResultat> ModifierSurModele(uint32_t ANumero, const TypeCoordonnees& ACoordonnees) override {
    Noter("ModifierSurModele " + N(ANumero) + " " + ACoordonnees.Adresse1);
    TypeCoordonnees copie = ACoordonnees;
    // The model may carry another Ident or none; the stored record's own is put back in the copy
    // so that the change replaces the contents and not the identity.
    copie.Ident = J.Base->FCoordonnees->Get(ANumero).Ident;
    J.Base->FCoordonnees->ModifierCS(ANumero, copie);
    return {};
  }
  IPtr<IResultat> Supprimer(uint32_t ANumero) override {
    Noter("Supprimer " + N(ANumero));
    return {};
  }
  IPtr<IResultat> FaireSurChangementCoordonnees(uint32_t AAncien, uint32_t ANouveau, bool AAvecSuppression) override {
    // A call with the same old and new number leaves no journal entry. As the refusal is raised by
    // Noter, such a call also succeeds when Refuse names this double.
    if (AAncien != ANouveau)
      Noter("FaireSurChangementCoordonnees " + N(AAncien) + " " + N(ANouveau) + " " + N(AAvecSuppression));
    return {};
  }
};

// Every record a pupil's deletion reaches, named by the double that empties it.
struct TDependantsEleve {
  // Each field is a record number in its own table, 0 until Peupler fills it. Autre is the
  // exception in meaning: it is the second pupil, who shares a responsible and the national pupil.
  uint32_t Option = 0, Convocation = 0, Indisponibilite = 0, Appartenance = 0, Rencontre = 0;
  uint32_t ResponsablePropre = 0, ResponsablePartage = 0, Lien = 0, Famille = 0, SMS = 0, Marque = 0;
  uint32_t Publication = 0, Lettre = 0, EleveGEP = 0, Coordonnees = 0, Autre = 0;
};

// Builds the base, the proxy list and the doubles in one object. A test typically creates two
// pupils, calls Peupler, runs the service given by S, then compares the journal and the counts of
// Compter. The pupils' service has no double here, so S answers the list's own.
class TElevesEssai {
 public:
  TElevesEssai() {
    // The doubles reach their tables through this pointer at call time, so it is set before any of
    // them is put on the list.
    J.Base = B.operator->();
    Liste.reset(Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(B.operator->()), nullptr));
    TListeProxiesServicesInvocables* l = Liste.get();
    // The list's own proxy is kept before Coordonnees.Enregistrer replaces it under the same
    // identifier; taken later, it would be the double's and CoordonneesReelles would change
    // nothing.
    CoordonneesDuService = l->GetProxy(IServiceCoordonnees::IID);
    // From here on, a service asking the list for one of these interfaces gets the double, since
    // each registration sets the proxy under the interface's identifier.
    Options.Enregistrer(l);
    Convocations.Enregistrer(l);
    Indisponibilites.Enregistrer(l);
    Appartenances.Enregistrer(l);
    Rencontres.Enregistrer(l);
    Invitations.Enregistrer(l);
    Responsables.Enregistrer(l);
    LiensResponsables.Enregistrer(l);
    Familles.Enregistrer(l);
    SMS.Enregistrer(l);
    Modifications.Enregistrer(l);
    Publications.Enregistrer(l);
    Lettres.Enregistrer(l);
    ElevesGEP.Enregistrer(l);
    Coordonnees.Enregistrer(l);
    B->FEleve->AjouterHook(new THookModifications(EcrituresEleves));
    // A pupil's exit regime is required: the empty one, as the initial articles make it.
    B->FRegimeSortie->SetNumeroArticleVide(B.Article(*B->FRegimeSortie, [](TypeRegimeSortie&) {}));
  }

  IPtr<IServiceEleve> S() { return ServiceDeListe<IServiceEleve>(Liste.get()); }
  // The contact-details service of the list in place of its double.
  void CoordonneesReelles() { Liste->SetProxy(IServiceCoordonnees::IID, CoordonneesDuService); }
  uint32_t Eleve(const std::string& ANom, bool ADelegue = false) {
    return B.Article(*B->FEleve, [&](TypeEleve& e) {
      e.Nom = ANom;
      e.EstDelegue = ADelegue;
    });
  }
  void GestionParEleves(bool AValeur) { B->FParametresConfiguration->SetGestionParEleves(AValeur); }

  // One record of every table the deletion of pupil AEleve empties; the second responsible is also
  // the first of pupil AAutre, the national pupil is AAutre's too.
  TDependantsEleve Peupler(uint32_t AEleve, uint32_t AAutre) {
    // AEleve and AAutre must be two existing pupils: both are read and rewritten at the end, and
    // with the same number twice nothing would be shared.
    TBaseXiZYV& b = *B.operator->();
    TDependantsEleve d;
    d.Autre = AAutre;
    const uint32_t matiere = B.Article(*b.FMatiere, [](TypeMatiere&) {});
    d.Option = B.Article(*b.FRelationMatiereEleve, [&](TypeRelationMatiereEleve& r) {
      r.NumeroEleve = AEleve;
      r.NumeroMatiere = matiere;
    });
    // The participant is designated by a kind and a number together, here the pupil kind with the
    // pupil's number; the unavailability below follows the same rule.
    d.Convocation = B.Article(*b.FConvocationConseil, [&](TypeConvocationConseil& c) {
      c.GenreConvoque = TypeGenreParticipantConseil::pcEleve;
      c.NumeroConvoque = AEleve;
    });
    d.Indisponibilite = B.Article(*b.FIndisponibiliteParticipantConseil, [&](TypeIndisponibiliteParticipantConseil& i) {
      i.GenreParticipant = TypeGenreParticipantConseil::pcEleve;
      i.NumeroParticipant = AEleve;
    });
    const uint32_t classe = B.Classe();
    d.Appartenance = B.Article(*b.FRelationRessourceEleve, [&](TypeRelationRessourceEleve& r) {
      r.GenreRessource = TypeGenreRessource::Classe;
      r.NumeroRessource = classe;
      r.NumeroEleve = AEleve;
    });
    d.ResponsablePropre = B.Article(*b.FResponsable, [](TypeResponsable& r) { r.Nom = "PROPRE"; });
    d.ResponsablePartage = B.Article(*b.FResponsable, [](TypeResponsable& r) { r.Nom = "PARTAGE"; });
    d.Lien = B.Article(*b.FResponsablesEleve, [&](TypeResponsablesEleve& r) {
      r.NumeroEleve = AEleve;
      r.NumeroResponsable1 = d.ResponsablePropre;
      r.NumeroResponsable2 = d.ResponsablePartage;
    });
    // This link's number is not returned. One call therefore adds 2 to the "Lien" count, and 1 of
    // them remains once the link of AEleve is deleted.
    B.Article(*b.FResponsablesEleve, [&](TypeResponsablesEleve& r) {
      r.NumeroEleve = AAutre;
      r.NumeroResponsable1 = d.ResponsablePartage;
    });
    // Only the pupil's own responsible is invited, so this adds one meeting and one invitation.
    d.Rencontre = Rencontre(AEleve, {d.ResponsablePropre});
    d.Famille = B.Article(*b.FRelationFamille, [&](TypeRelationFamille& f) {
      f.GenreFamille = TypeGenreFamille::FamEleve;
      f.NumeroElement = AEleve;
    });
    d.SMS = B.Article(*b.FSMSEnvoye, [&](TypeSMSEnvoye& s) {
      // The identifier is derived from the pupil's number, for example "SMS7" for pupil 7, which
      // keeps the messages of different pupils apart.
      s.TBSMID = "SMS" + std::to_string(AEleve);
      s._GenreDestinataire = GenreIndividuMessageEnEntier(TypeGenreIndividuMessage::GIM_Eleve);
      s.NumeroDestinataire = AEleve;
    });
    d.Marque = B.Article(*b.FModificationRessource, [&](TypeModificationRessource& m) {
      m.GenreRessource = TypeGenreRessourceEx::greEleve;
      m.NumeroRessource = AEleve;
    });
    d.Publication = B.Article(*b.FPublication, [&](TypePublication& p) {
      p.GenreRessource = TypeGenreRessourceEx::greEleve;
      p.NumeroRessource = AEleve;
    });
    d.Lettre = B.Article(*b.FLettreEnvoyee, [&](TypeLettreEnvoyee& l) {
      l._GenreDestinataire = GenreIndividuMessageEnEntier(TypeGenreIndividuMessage::GIM_Eleve);
      l.NumeroDestinataire = AEleve;
    });
    d.EleveGEP = B.Article(*b.FEleveGEP, [](TypeEleveGEP& g) { g.Nom = "NATIONAL"; });
    d.Coordonnees = B.Article(*b.FCoordonnees, [](TypeCoordonnees& c) { c.Adresse1 = "1 rue de l'Ecole"; });
    for (uint32_t eleve : {AEleve, AAutre}) {
      // Reading the record first keeps the name and the delegate flag given by Eleve. Both pupils
      // receive the national pupil, but only AEleve receives the contact details.
      TypeEleve e = b.FEleve->Get(eleve);
      e.NumeroEleveGEP = d.EleveGEP;
      if (eleve == AEleve) e.NumeroCoordonnees = d.Coordonnees;
      b.FEleve->ModifierArticle(eleve, e);
    }
    return d;
  }
  // A meeting of the pupil with its invitations of the responsibles given.
  uint32_t Rencontre(uint32_t AEleve, std::initializer_list<uint32_t> AResponsables) {
    TBaseXiZYV& b = *B.operator->();
    const uint32_t rencontre = B.Article(*b.FRencontre, [&](TypeRencontre& r) { r.NumeroEleve = AEleve; });
    // An empty list makes a meeting without invitations.
    for (uint32_t responsable : AResponsables)
      B.Article(*b.FRelationRencontreResponsable, [&](TypeRelationRencontreResponsable& i) {
        i.NumeroRencontre = rencontre;
        i.NumeroResponsable = responsable;
      });
    return rencontre;
  }
  // The number of records of each table a pupil's deletion reaches.
  std::map<std::string, uint32_t> Compter() {
    TBaseXiZYV& b = *B.operator->();
    // The counts cover whole tables and not one pupil's records, so compare them before and after
    // an operation. Responsibles are left out: their double destroys nothing.
    return {{"Eleve", b.FEleve->NombreArticles()},
            {"Option", b.FRelationMatiereEleve->NombreArticles()},
            {"Convocation", b.FConvocationConseil->NombreArticles()},
            {"Indisponibilite", b.FIndisponibiliteParticipantConseil->NombreArticles()},
            {"Appartenance", b.FRelationRessourceEleve->NombreArticles()},
            {"Rencontre", b.FRencontre->NombreArticles()},
            {"Invitation", b.FRelationRencontreResponsable->NombreArticles()},
            {"Lien", b.FResponsablesEleve->NombreArticles()},
            {"Famille", b.FRelationFamille->NombreArticles()},
            {"SMS", b.FSMSEnvoye->NombreArticles()},
            {"Marque", b.FModificationRessource->NombreArticles()},
            {"Publication", b.FPublication->NombreArticles()},
            {"Lettre", b.FLettreEnvoyee->NombreArticles()},
            {"EleveGEP", b.FEleveGEP->NombreArticles()},
            {"Coordonnees", b.FCoordonnees->NombreArticles()}};
  }

  // The doubles and the hook's count outlive the base and the list that holds their proxies.
  TJournalEspions J;
  // Nothing here resets it; a test sets it to 0 or notes its value just before the call it
  // measures.
  uint32_t EcrituresEleves = 0;
  // The table is given as a function of the base, called at each deletion, which lets the doubles
  // be built before the base exists. The quoted name is the one Refuse is compared with and the
  // prefix of the journal entries.
  TOptionsEspion Options{J, "Options", NV_TABLE_DE(FRelationMatiereEleve)};
  TSuppressionEspion<IServiceConvocationConseil> Convocations{J, "Convocations", NV_TABLE_DE(FConvocationConseil)};
  TSuppressionEspion<IServiceIndisponibiliteParticipantConseil> Indisponibilites{
      J, "Indisponibilites", NV_TABLE_DE(FIndisponibiliteParticipantConseil)};
  TAppartenancesEspion Appartenances{J, "Appartenances", NV_TABLE_DE(FRelationRessourceEleve)};
  // No table is given, as this double destroys its records itself.
  TRencontresEspion Rencontres{J, "Rencontres"};
  TInvitationsEspion Invitations{J, "Invitations"};
  TResponsablesEspion Responsables{J, "Responsables"};
  TLiensResponsablesEspion LiensResponsables{J, "LiensResponsables", NV_TABLE_DE(FResponsablesEleve)};
  TSuppressionEspion<IServiceRelationFamille> Familles{J, "Familles", NV_TABLE_DE(FRelationFamille)};
  TSMSEspion SMS{J, "SMS", NV_TABLE_DE(FSMSEnvoye)};
  TSuppressionEspion<IServiceModificationRessource> Modifications{J, "Modifications",
                                                                  NV_TABLE_DE(FModificationRessource)};
  TSuppressionEspion<IServicePublication> Publications{J, "Publications", NV_TABLE_DE(FPublication)};
  TLettresEspion Lettres{J, "Lettres", NV_TABLE_DE(FLettreEnvoyee)};
  TElevesGEPEspion ElevesGEP{J, "ElevesGEP"};
  TCoordonneesEspion Coordonnees{J, "Coordonnees"};

  TBaseZyvCourante B;
  // Declared after the base it is created on, so it is destroyed first, while that base still
  // exists.
  UniqueObjet<TProxiesServicesLocauxZYV> Liste;
  IPtr<IProxyServiceInvocable> CoordonneesDuService;
};

}  // namespace nv::test
