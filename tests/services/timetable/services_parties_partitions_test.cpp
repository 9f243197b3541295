// The class parts and the partitions on a product base with the product's local proxy list (the links
// between parts, the violations, the resource dates, the publications and the precision entries through
// their real services; the group components, the pupils' memberships, the courses, the absences and the
// national course links through one recording double that writes the tables as those services would):
// the alternating colours of a class's partitions, the recolouring by a partition's first part only, the
// generated parts' kinds and values as a table, the links made on request, the part's deletion after
// what refers to it in order and rolled back whole when a step fails, a partition deleted with its two
// parts once, the transformation of a part into a class, and the errors.
#include "services/timetable/services_parties_partitions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/support/octets.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/params/parametres_configuration.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_matiere.h"
#include "model/timetable/service_zyv_absence_ressource.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/service_zyv_relation_ressource_eleve.h"
#include "model/timetable/service_zyv_services_gep.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_etiquettes_services_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_modifications_publications.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"
#include "model/timetable/table_zyv_saisie_precision.h"
#include "model/timetable/table_zyv_violation.h"
#include "net/services/exceptions_services.h"
#include "net/services/proxies_services_locaux.h"

namespace nv::test {
namespace NV_FICHIER {

using O = TypeOptionOperationTableau;
using G = TypeGenreGenerationAutomatiquePartie;
using GR = TypeGenreRessource;

// Joins the numbers with commas and no spaces, in the order the array gives them: {4, 7} becomes
// "4,7" and an empty array the empty string. The journal lines are compared as text, so a call
// naming the right records in another order would not match.
std::string Texte(const TCardinalDynArray& ANumeros) {
  std::string texte;
  for (uint32_t n : ANumeros) texte += (texte.empty() ? "" : ",") + std::to_string(n);
  return texte;
}

// The absences' service (its array deletion only), noting in the journal it is given.
class TAbsencesEssai : public TObjetInterfacable, public virtual TNonAttendu<IServiceAbsenceRessource> {
  NV_CLASSE(TAbsencesEssai, TObjetInterfacable)
 public:
  // The journal is held by reference and belongs to whoever builds the double, so it must outlive
  // it. Sharing one journal is what lets a test compare the order of calls made to different
  // services.
  TAbsencesEssai(TBaseXiZYV* ABase, std::vector<std::string>& AJournal)
      : TObjetInterfacable(false), B(ABase), FJournal(AJournal) {}
  // Puts a proxy on this object in the list under the interface's identifier. A service that later
  // asks the list for that interface reaches the double, so this has to be done before the service
  // under test makes its calls.
  void Enregistrer(TListeProxiesServicesInvocables* AListe) {
    AListe->SetProxy(IServiceAbsenceRessource::IID,
                     NouveauProxy(IServiceAbsenceRessource::IID, static_cast<IServiceAbsenceRessource*>(this)));
  }
  // The call is noted before the records are destroyed, and the array option is ignored. The empty
  // pointer given back stands for a deletion with nothing to report.
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& ANumeros, O) override {
    FJournal.push_back("absences- " + Texte(ANumeros));
    for (uint32_t n : ANumeros) B->FAbsenceRessource->DetruireCS(n);
    return {};
  }

 protected:
  // The double's own interface is tried first; a request for another one falls through to the base
  // class.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceAbsenceRessource>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  TBaseXiZYV* B;
  std::vector<std::string>& FJournal;
};

// The national course links' service (the removal of a resource's links only), noting in the journal.
class TCorrespondancesGEPEssai : public TObjetInterfacable, public virtual IServiceRelationCoursServiceGEP {
  NV_CLASSE(TCorrespondancesGEPEssai, TObjetInterfacable)
 public:
  explicit TCorrespondancesGEPEssai(std::vector<std::string>& AJournal)
      : TObjetInterfacable(false), FJournal(AJournal) {}
  void Enregistrer(TListeProxiesServicesInvocables* AListe) {
    AListe->SetProxy(
        IServiceRelationCoursServiceGEP::IID,
        NouveauProxy(IServiceRelationCoursServiceGEP::IID, static_cast<IServiceRelationCoursServiceGEP*>(this)));
  }
  // The methods of this interface that the tests do not foresee are handed to MethodeNonAttendue
  // under their own name. They touch neither the tables nor the journal, so a new call from the
  // tested services has to be given a body here first.
  void CreerSurModele(TypeRelationCoursServiceGEP&, uint32_t&) override { MethodeNonAttendue("CreerSurModele"); }
  void Creer(uint32_t, uint32_t, uint32_t&) override { MethodeNonAttendue("Creer"); }
  void Supprimer(uint32_t) override { MethodeNonAttendue("Supprimer"); }
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray&, O) override { MethodeNonAttendue("SupprimerTableau"); }
  void SupprimerCorrespondancesRessource(GR, uint32_t, uint32_t) override {
    MethodeNonAttendue("SupprimerCorrespondancesRessource");
  }
  void SupprimerCorrespondancesRessourcesLieesA(GR AGenre, uint32_t ANumero, uint32_t AGroupeReference,
                                                bool AAussiLesPartiesLiees, bool AAussiLaMere, bool AAussiLesGroupes,
                                                bool AToutesLesSalles) override {
    // The line holds the kind, the record number, the reference group, then the four flags run
    // together in parameter order: linked parts, mother, groups, rooms. A part numbered 12 with no
    // reference group and the groups' flag alone gives "gep #3 12 0 0010". Only the line is
    // written, no table is changed.
    FJournal.push_back("gep #" + std::to_string(static_cast<int>(AGenre)) + " " + std::to_string(ANumero) + " " +
                       std::to_string(AGroupeReference) + " " + std::to_string(AAussiLesPartiesLiees) +
                       std::to_string(AAussiLaMere) + std::to_string(AAussiLesGroupes) +
                       std::to_string(AToutesLesSalles));
  }
  void EnleverCorrespondancesCoursNumero(uint32_t) override { MethodeNonAttendue("EnleverCorrespondancesCoursNumero"); }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceRelationCoursServiceGEP>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  std::vector<std::string>& FJournal;
};

// The services not built yet that a part's deletion and transformation call: each call noted, then
// applied to the tables (deleting or rewriting the records named) unless the test makes it raise.
class TServicesVoisinsEssai : public TObjetInterfacable,
                              public virtual IServiceRelationGroupeComposante,
                              public virtual TNonAttendu<IServiceRelationRessourceEleve>,
                              public virtual TNonAttendu<IServiceCours>,
                              public virtual TNonAttendu<IServiceRessourceCoursDirect> {
  NV_CLASSE(TServicesVoisinsEssai, TObjetInterfacable)
 public:
  // Both inner doubles receive a reference to Journal, which is possible because Journal is
  // declared before them and so is already built. The absences' double is given ABase and not B,
  // since B is declared last and has no value yet at that point.
  explicit TServicesVoisinsEssai(TBaseXiZYV* ABase)
      : TObjetInterfacable(false), Absences(ABase, Journal), Gep(Journal), B(ABase) {}

  // Six interfaces are replaced in the list: four served by this object, and those of the absences
  // and the national course links by the inner doubles. The others keep the list's own services.
  void Enregistrer(TListeProxiesServicesInvocables* AListe) {
    AListe->SetProxy(
        IServiceRelationGroupeComposante::IID,
        NouveauProxy(IServiceRelationGroupeComposante::IID, static_cast<IServiceRelationGroupeComposante*>(this)));
    Absences.Enregistrer(AListe);
    AListe->SetProxy(
        IServiceRelationRessourceEleve::IID,
        NouveauProxy(IServiceRelationRessourceEleve::IID, static_cast<IServiceRelationRessourceEleve*>(this)));
    AListe->SetProxy(IServiceCours::IID, NouveauProxy(IServiceCours::IID, static_cast<IServiceCours*>(this)));
    AListe->SetProxy(IServiceRessourceCoursDirect::IID,
                     NouveauProxy(IServiceRessourceCoursDirect::IID, static_cast<IServiceRessourceCoursDirect*>(this)));
    Gep.Enregistrer(AListe);
  }

  // IServiceRelationGroupeComposante
  void CreerSurModele(TypeRelationGroupeComposante&, uint32_t&) override { MethodeNonAttendue("CreerSurModele"); }
  void Creer(uint32_t ANumeroGroupe, uint32_t ANumeroComposante, GR AGenre, uint32_t& ANumeroCree) override {
    // Noted before the record is written, so the journal tells what was asked even when the table
    // then refuses the record.
    Noter("composante+ " + std::to_string(ANumeroGroupe) + " " + std::to_string(ANumeroComposante) + " #" +
          std::to_string(static_cast<int>(AGenre)));
    TypeRelationGroupeComposante r{};
    // The table fills the record with its initial values before the three fields of the link are
    // set; the other order would let the initialisation overwrite them.
    B->FRelationGroupeComposante->InitialiserArticle(r);
    r.NumeroGroupe = ANumeroGroupe;
    r.NumeroComposante = ANumeroComposante;
    r.GenreComposante = AGenre;
    ANumeroCree = B->FRelationGroupeComposante->CreerCS(r);
  }
  void Supprimer(uint32_t ANumero) override {
    Noter("composante- " + std::to_string(ANumero));
    B->FRelationGroupeComposante->DetruireCS(ANumero);
  }
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& ANumeros, O) override {
    Noter("composantes- " + Texte(ANumeros));
    for (uint32_t n : ANumeros) B->FRelationGroupeComposante->DetruireCS(n);
    return {};
  }
  void ModifierNumeroComposante(uint32_t, uint32_t, GR) override { MethodeNonAttendue("ModifierNumeroComposante"); }
  // IServiceRelationRessourceEleve
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& ANumeros, bool AGestionParEleve, bool ASupprimerLiensAuto,
                                   bool AGestionEleveDelegue, O) override {
    // The three flags follow the numbers without separators, in parameter order: management by
    // pupil, automatic links, delegate pupil. Record 5 with the first flag off and the others on
    // reads "eleves- 5 011".
    Noter("eleves- " + Texte(ANumeros) + " " + std::to_string(AGestionParEleve) + std::to_string(ASupprimerLiensAuto) +
          std::to_string(AGestionEleveDelegue));
    for (uint32_t n : ANumeros) B->FRelationRessourceEleve->DetruireCS(n);
    return {};
  }
  // IServiceCours: the resource taken out of every course.
  void SupprimerToutesRelationsDeRessourceAvecException(GR AGenre, uint32_t ANumero) override {
    Noter("cours- #" + std::to_string(static_cast<int>(AGenre)) + " " + std::to_string(ANumero));
    // The refusal comes after the line is noted and before a relation is destroyed. The journal
    // therefore shows how far the caller went, while the course relations are untouched by this
    // step.
    if (CoursRefuses) throw Exception("cours refusés");
    for (uint32_t n : B->FRelationCoursRessource->NumerosArticlesDeRessourceNumeroEtGenre(ANumero, AGenre))
      B->FRelationCoursRessource->DetruireCS(n);
  }
  // IServiceRessourceCoursDirect
  void ModifierSurModele(uint32_t ANumeroRelation, TypeRelationCoursRessource& AContenu) override {
    // The line names the resource the relation is about to point to, not the one it leaves. The
    // relation keeps its number because the record is modified in place.
    Noter("relation " + std::to_string(ANumeroRelation) + " #" +
          std::to_string(static_cast<int>(AContenu.GenreRessource)) + " " + std::to_string(AContenu.NumeroRessource));
    B->FRelationCoursRessource->ModifierCS(ANumeroRelation, AContenu);
  }
  // Must stay declared ahead of Absences and Gep, which keep a reference to it from their
  // construction.
  std::vector<std::string> Journal;
  bool CoursRefuses = false;
  TAbsencesEssai Absences;
  TCorrespondancesGEPEssai Gep;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    // The interfaces served by this object are tried one after the other and the first match ends
    // the search. An interface added to the class needs its own line here, besides its
    // registration in the list.
    return TrouverInterface<IServiceRelationGroupeComposante>(this, iid, obj) ||
           TrouverInterface<IServiceRelationRessourceEleve>(this, iid, obj) ||
           TrouverInterface<IServiceCours>(this, iid, obj) ||
           TrouverInterface<IServiceRessourceCoursDirect>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  void Noter(std::string ALigne) { Journal.push_back(std::move(ALigne)); }
  TBaseXiZYV* B;
};

// Common ground of the tests: a base with one class, the local services on that base, and the
// doubles standing in for the neighbouring ones. Records are either written straight into the
// tables, to set a starting state without the services' rules, or made through the services when
// those rules are what is tested.
class PartiesPartitions : public ::testing::Test {
 protected:
  void SetUp() override {
    // The list is built first because the doubles are registered into it, taking the place of the
    // proxies for their interfaces. The class comes last and is the one the helpers below attach
    // their partitions and parts to.
    Liste.reset(Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(B.operator->()), nullptr));
    Voisins.Enregistrer(Liste.get());
    Classe = B.Classe();
  }
  IPtr<IServicePartieDeClasse> Parties() { return ServiceDeListe<IServicePartieDeClasse>(Liste.get()); }
  IPtr<IServicePartition> Partitions() { return ServiceDeListe<IServicePartition>(Liste.get()); }

  // A partition of the class written as it stands (no colour computed).
  uint32_t Partition(const std::string& ANom, TColor ACouleur = 0x123456) {
    // The default colour is a marker: a test that still reads 0x123456 knows that no recolouring
    // reached the partition.
    return B.Article(*B->FPartition, [&](TypePartition& p) {
      p.Nom = ANom;
      p.NumeroClasse = Classe;
      p.CouleurParties = ACouleur;
    });
  }
  // A part created through the service.
  uint32_t Partie(const std::string& ANom, uint32_t APartition, bool ALier = false) {
    // Goes through the service, so creating a part here can recolour the class and, with ALier,
    // link the new part to those of the other partitions. Partition 0 makes a part outside any
    // partition.
    uint32_t numero = 0;
    Parties()->Creer(ANom, Classe, APartition, ALier, numero);
    return numero;
  }
  TColor Couleur(uint32_t APartition) { return B->FPartition->Get(APartition).CouleurParties; }
  // Puts a marker colour straight into the table, past the partitions' service. Tests call it
  // after creating the parts, since a partition's first part would replace the marker.
  void Colorer(uint32_t APartition, TColor ACouleur) {
    TypePartition p = B->FPartition->Get(APartition);
    p.CouleurParties = ACouleur;
    B->FPartition->ModifierArticle(APartition, p);
  }

  // Declaration order matters: the double is built from the base, and members are destroyed in
  // reverse, so the list goes before the doubles its proxies point to, and those before the base.
  TBaseZyvCourante B;
  TServicesVoisinsEssai Voisins{B.operator->()};
  UniqueObjet<TProxiesServicesLocauxZYV> Liste;
  uint32_t Classe = 0;
};

// --- colours ---------------------------------------------------------------------------------------------

TEST_F(PartiesPartitions, PartitionsWithPartsTakeTheTwoColoursInTurn) {
  struct Cas {
    const char* nom;
    int parties;
    TColor attendue;
  };
  // In list order (by name); the one without parts is skipped and keeps its colour.
  const Cas cas[] = {{"A", 2, CouleurPartitionsPaire},
                     {"B", 0, 0x123456},
                     {"C", 1, CouleurPartitionsImpaire},
                     {"D", 3, CouleurPartitionsPaire}};
  std::vector<uint32_t> partitions;
  // The numbers are stored in the order of the table, so the same index gives a partition and its
  // expected colour in the check below. Only partitions that have parts count in the alternation:
  // A is first, C second and D third, hence D takes the same colour as A although it stands
  // fourth.
  for (const Cas& c : cas) {
    partitions.push_back(Partition(c.nom));
    for (int i = 0; i < c.parties; ++i) B.Partie(Classe, 0, partitions.back());
  }
  Partitions()->MettreAJourCouleurDeClasse(Classe);
  for (size_t i = 0; i < std::size(cas); ++i) {
    SCOPED_TRACE(cas[i].nom);
    EXPECT_EQ(Couleur(partitions[i]), cas[i].attendue);
  }
  // Another class's partitions are not touched.
  const uint32_t autreClasse = B.Classe();
  // This partition also has the name A and gets a part, so it would qualify for a colour if the
  // update were not limited to the class asked for. Its 0x42 must survive.
  const uint32_t autre = B.Article(*B->FPartition, [&](TypePartition& p) {
    p.Nom = "A";
    p.NumeroClasse = autreClasse;
    p.CouleurParties = 0x42;
  });
  B.Partie(autreClasse, 0, autre);
  Partitions()->MettreAJourCouleurDeClasse(Classe);
  EXPECT_EQ(Couleur(autre), 0x42u);
}

// Marker colours show when a recolouring happens. One is put on A, then the test looks at whether
// the next call replaced it, which tells a recolouring that gave the same colour from none at all.
TEST_F(PartiesPartitions, OnlyAPartitionsFirstPartRecoloursTheClass) {
  const uint32_t a = Partition("A"), b = Partition("B");
  Partie("A1", a);
  EXPECT_EQ(Couleur(a), CouleurPartitionsPaire) << "A's first part";
  EXPECT_EQ(Couleur(b), 0x123456u) << "B has no part";
  Colorer(a, 0x1);
  Partie("A2", a);
  EXPECT_EQ(Couleur(a), 0x1u) << "a second part recolours nothing";
  Partie("B1", b);
  EXPECT_EQ(Couleur(a), CouleurPartitionsPaire) << "B's first part recolours the class";
  EXPECT_EQ(Couleur(b), CouleurPartitionsImpaire);

  // A renamed partition that has parts recolours the class; its name is cut to 12 characters.
  Colorer(a, 0x1);
  // Both partitions carry a marker before the renaming, so finding the two regular colours
  // afterwards proves that the whole class was recoloured, not just the renamed partition.
  Colorer(b, 0x2);
  // The name has 18 characters and the first 12, "Groupes de l", are kept. It still sorts after A,
  // so the two partitions keep their places in the alternation.
  Partitions()->ModifierNom(b, "Groupes de langues");
  EXPECT_EQ(B->FPartition->Get(b).Nom.VersChaine(), "Groupes de l");
  EXPECT_EQ(Couleur(a), CouleurPartitionsPaire);
  EXPECT_EQ(Couleur(b), CouleurPartitionsImpaire);
  const uint32_t vide = Partition("Vide");
  Colorer(a, 0x1);
  Partitions()->ModifierNom(vide, "Sans parties");
  EXPECT_EQ(Couleur(a), 0x1u) << "a partition without parts renamed recolours nothing";
}

// --- generated parts -----------------------------------------------------------------------------------

TEST_F(PartiesPartitions, AGeneratedPartsKindMustSuitItsValue) {
  const uint32_t matiere = B.Article(*B->FMatiere, [](TypeMatiere& m) { m.Code = "MA"; });
  // A subject that existed and was then deleted: its number looks plausible, so only a look into
  // the subject table can refuse it.
  const uint32_t supprimee = B.Article(*B->FMatiere, [](TypeMatiere& m) { m.Code = "FR"; });
  ASSERT_TRUE(B->FMatiere->DetruireArticle(supprimee));
  struct Cas {
    G genre;
    uint32_t valeur;
    bool acceptee;
  };
  // Each row is a kind, a value and whether a creation takes the pair. The kinds without a value
  // want 0, halving and the girls and boys kind want 1 or 2, the subject kind wants an existing
  // subject, and the one third and two thirds kind is refused with the three values tried. The
  // last row is a number cast to the kind and is refused too.
  const Cas cas[] = {
      {G::GAPAucun, 0, true},
      {G::GAPAucun, 1, false},
      {G::GAPMatiere, matiere, true},
      {G::GAPMatiere, supprimee, false},
      {G::GAPMatiere, 0, false},
      {G::GAPDedoublement, 1, true},
      {G::GAPDedoublement, 2, true},
      {G::GAPDedoublement, 3, false},
      {G::GAPDedoublement, 0, false},
      {G::GAPUnTiersDeuxTiers, 0, false},
      {G::GAPUnTiersDeuxTiers, 1, false},
      {G::GAPUnTiersDeuxTiers, 2, false},
      {G::GAPFillesGarcons, 1, true},
      {G::GAPFillesGarcons, 2, true},
      {G::GAPFillesGarcons, 3, false},
      {G::GAPAutre, 0, true},
      {G::GAPAutre, 1, false},
      {static_cast<G>(6), 0, false},
  };
  IPtr<IServicePartieDeClasse> service = Parties();
  // The part whose generation the changes try; it starts generated by halving, value 1.
  uint32_t cible = 0;
  // The part is kept through the whole loop, so each row starts from what the last accepted row
  // left. After the first row it holds GAPAucun with 0, and the refused second row must leave
  // exactly that.
  service->CreerPartieAuto("Cible", Classe, 0, G::GAPDedoublement, 1, cible);
  int i = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.genre)) + "/" + std::to_string(c.valeur));
    const uint32_t avant = B->FPartieDeClasse->NombreArticles();
    uint32_t cree = 0;
    // A fresh name for each row, refused ones included, so that a refusal cannot come from a name
    // already taken.
    const std::string nom = "P" + std::to_string(i++);
    if (c.acceptee) {
      service->CreerPartieAuto(nom, Classe, 0, c.genre, c.valeur, cree);
      ASSERT_NE(cree, 0u);
      EXPECT_EQ(B->FPartieDeClasse->Get(cree).GenerationAutomatique, c.genre);
      EXPECT_EQ(B->FPartieDeClasse->Get(cree).ValeurGeneration, c.valeur);
    } else {
      AttendreErreur<EArgumentInvalide>([&] { service->CreerPartieAuto(nom, Classe, 0, c.genre, c.valeur, cree); },
                                        MsgValeurGenerationInvalide);
      EXPECT_EQ(B->FPartieDeClasse->NombreArticles(), avant) << "nothing written";
    }

    // A change of generation takes the same pairs, but leaves the subject kind to its own form.
    const TypePartieDeClasse ancienne = B->FPartieDeClasse->Get(cible);
    // The general method raises nothing for the subject kind, even with a deleted subject or 0,
    // and does not change the part. The row then falls through to the two unchanged checks at the
    // end of the loop.
    if (c.genre == G::GAPMatiere) {
      service->ModifierGenerationAutomatique(cible, c.genre, c.valeur);
    } else if (c.acceptee) {
      service->ModifierGenerationAutomatique(cible, c.genre, c.valeur);
      EXPECT_EQ(B->FPartieDeClasse->Get(cible).GenerationAutomatique, c.genre);
      EXPECT_EQ(B->FPartieDeClasse->Get(cible).ValeurGeneration, c.valeur);
      // An accepted change has altered the part, so the comparison with its former values is
      // skipped.
      continue;
    } else {
      AttendreErreur<EArgumentInvalide>([&] { service->ModifierGenerationAutomatique(cible, c.genre, c.valeur); },
                                        MsgValeurGenerationInvalide);
    }
    EXPECT_EQ(B->FPartieDeClasse->Get(cible).GenerationAutomatique, ancienne.GenerationAutomatique) << "unchanged";
    EXPECT_EQ(B->FPartieDeClasse->Get(cible).ValeurGeneration, ancienne.ValeurGeneration);
  }

  // The subject form checks the subject, then marks the part.
  EXPECT_THROW(service->ModifierGenerationAutomatiqueMatiere(cible, supprimee), EExceptionArticleInexistant);
  // Unlike the general method, this one writes the subject kind. The refused call just before used
  // the deleted subject, so the two checks that follow can only hold through this call.
  service->ModifierGenerationAutomatiqueMatiere(cible, matiere);
  EXPECT_EQ(B->FPartieDeClasse->Get(cible).GenerationAutomatique, G::GAPMatiere);
  EXPECT_EQ(B->FPartieDeClasse->Get(cible).ValeurGeneration, matiere);
}

// The link count is read after each creation, each linked pair being two records, one per
// direction. The expected totals are 0, then 4, then 12.
TEST_F(PartiesPartitions, ANewPartIsLinkedToTheOtherPartitionsPartsOnRequest) {
  const uint32_t a = Partition("A"), b = Partition("B");
  const uint32_t a1 = Partie("A1", a), a2 = Partie("A2", a);
  TXiRelationPartiesDeClasse& liens = *B->FRelationPartiesDeClasse;
  const uint32_t sans = Partie("B1", b, false);
  EXPECT_EQ(liens.NombreArticles(), 0u) << "no link unless asked";
  // A holds two parts, so the new one makes 2 pairs and 4 records. B1 is left out because it
  // belongs to the same partition.
  const uint32_t avec = Partie("B2", b, true);
  EXPECT_EQ(liens.NombreArticles(), 4u) << "two pairs, both ways";
  for (uint32_t p : {a1, a2}) {
    EXPECT_TRUE(liens.PartiesLiees(avec, p));
    EXPECT_TRUE(liens.PartiesLiees(p, avec));
    const TypeRelationPartiesDeClasse lien = liens.Get(liens.NumeroDePartie1Et2(avec, p));
    EXPECT_FALSE(lien.Obligatoire);
    EXPECT_TRUE(lien.CreationManuelle);
  }
  EXPECT_FALSE(liens.PartiesLiees(avec, sans)) << "a part of the same partition";
  // A generated part is always linked: to the four parts of A and B.
  uint32_t genere = 0;
  Parties()->CreerPartieAuto("C1", Classe, Partition("C"), G::GAPFillesGarcons, 1, genere);
  // The generated part is linked to A1, A2, B1 and B2: 4 pairs make 8 records, added to the 4
  // already there.
  EXPECT_EQ(liens.NombreArticles(), 12u);
  // B1 was created without links, yet it receives one here: declining links at its own creation
  // does not keep later parts from being linked to it.
  EXPECT_TRUE(liens.PartiesLiees(genere, sans));
}

// --- deletion ------------------------------------------------------------------------------------------

class SuppressionPartie : public PartiesPartitions {
 protected:
  // The records refer to the class and to services taken from the list, so the base fixture must
  // be set up first.
  void SetUp() override {
    PartiesPartitions::SetUp();
    Preparer();
  }
  // A part of the class with one record of every kind referring to it.
  void Preparer() {
    A = Partition("A");
    Bp = Partition("B");
    // Must be created before the part of B, which is linked at its own creation to the parts that
    // exist by then.
    Seule = Partie("A1", A);
    Autre = Partie("B1", Bp, true);  // linked to Seule both ways
    Groupe = B.Groupe();
    B.Composante(Groupe, GR::PartieDivision, Seule);
    // The number of the component is found again from the part it names. Taking the first element
    // is enough because the part was just created and belongs to one group only; the pupil
    // membership below is found the same way.
    Composante = B->FRelationGroupeComposante->NumerosArticlesDeComposanteNumeroEtGenre(Seule, GR::PartieDivision)[0];
    B.Membre(GR::PartieDivision, Seule, 7);
    Membre = B->FRelationRessourceEleve->NumerosArticlesDeRessourceNumeroEtGenre(Seule, GR::PartieDivision)[0];
    B.Relation(B.Cours(), GR::PartieDivision, Seule);
    Violation = B.Article(*B->FViolation, [&](TypeViolation& v) {
      v.FIdentite.FGenreRessource = GR::PartieDivision;
      v.FIdentite.FNumeroRessource = Seule;
      v.FDomaineViole = TypeDomaine::DomainePlein();
    });
    // The modification and the publication name the part with the extended resource kind, unlike
    // the other records, which use the plain one. A deletion has to search for the part under
    // both.
    Modification = B.Article(*B->FModificationRessource, [&](TypeModificationRessource& m) {
      m.GenreRessource = TypeGenreRessourceEx::grePartieDivision;
      m.NumeroRessource = Seule;
    });
    Publication = B.Article(*B->FPublication, [&](TypePublication& p) {
      p.GenreRessource = TypeGenreRessourceEx::grePartieDivision;
      p.NumeroRessource = Seule;
    });
    // The absence below needs a reason to name, so an empty one is created first.
    const uint32_t motif = B.Article(*B->FMotifAbsenceRessource, [](TypeMotifAbsenceRessource&) {});
    Absence = B.Article(*B->FAbsenceRessource, [&](TypeAbsenceRessource& a) {
      a.NumeroMotif = motif;
      a.GenreRessource = GR::PartieDivision;
      a.NumeroRessource = Seule;
    });
    // The markers are put on once the parts exist, since creating them coloured the partitions.
    Colorer(A, 0x1);
    Colorer(Bp, 0x2);
    // Cleared last, so that the tests read only the calls made by the deletion itself.
    Voisins.Journal.clear();
  }
  uint32_t A = 0, Bp = 0, Seule = 0, Autre = 0, Groupe = 0, Composante = 0, Membre = 0;
  uint32_t Violation = 0, Modification = 0, Publication = 0, Absence = 0;
};

// Runs twice, with and without management by pupil. The journal gives the order of the steps done
// by the doubles; those done by the real services leave no line there and are checked through
// their tables.
TEST_F(SuppressionPartie, WhatRefersToThePartGoesFirstInOrderThenItsPartition) {
  for (bool gestionParEleve : {true, false}) {
    SCOPED_TRACE(gestionParEleve);
    // The second round takes a new class because partition names A and B are already used in the
    // first one. Preparer then overwrites the fixture's numbers, so the same checks apply to the
    // new records.
    if (!gestionParEleve) {
      Classe = B.Classe();
      Preparer();
    }
    Parties()->Supprimer(Seule, gestionParEleve);
    // Only the first flag follows the caller's argument; the automatic links and the delegate flag
    // are on in both rounds, giving "111" then "011".
    const std::string flags = std::string(gestionParEleve ? "1" : "0") + "11";
    const std::vector<std::string> attendu = {
        "composantes- " + std::to_string(Composante), "eleves- " + std::to_string(Membre) + " " + flags,
        "cours- #3 " + std::to_string(Seule), "absences- " + std::to_string(Absence)};
    EXPECT_EQ(Voisins.Journal, attendu);
    EXPECT_FALSE(B->FPartieDeClasse->Existe(Seule));
    EXPECT_EQ(B->FRelationPartiesDeClasse->NombreArticles(), 0u) << "both directions of its link";
    EXPECT_FALSE(B->FViolation->Existe(Violation));
    EXPECT_FALSE(B->FModificationRessource->Existe(Modification));
    EXPECT_FALSE(B->FPublication->Existe(Publication));
    EXPECT_FALSE(B->FPartition->Existe(A)) << "its last part gone";
    // B was second and would hold the odd colour beside A. With A gone it is the first partition
    // with parts, so it takes the even one, replacing the marker 0x2.
    EXPECT_EQ(Couleur(Bp), CouleurPartitionsPaire) << "the class recoloured without A";
    EXPECT_TRUE(B->FPartieDeClasse->Existe(Autre));
  }
}

TEST_F(SuppressionPartie, AFailingStepLeavesThePartAndEverythingReferringToIt) {
  // By the time the courses refuse, the doubles have already destroyed the component and the
  // membership in the tables. Finding both again afterwards is what proves the rollback.
  Voisins.CoursRefuses = true;
  EXPECT_THROW(Parties()->Supprimer(Seule, false), Exception);
  // The three lines are the components, the pupils and the courses. The journal is a plain vector
  // outside the base, so the rollback does not take its lines back.
  EXPECT_EQ(Voisins.Journal.size(), 3u) << "stopped at the courses";
  EXPECT_TRUE(B->FPartieDeClasse->Existe(Seule));
  EXPECT_TRUE(B->FRelationGroupeComposante->Existe(Composante));
  EXPECT_TRUE(B->FRelationRessourceEleve->Existe(Membre));
  // The single pair between A1 and B1, recorded in both directions.
  EXPECT_EQ(B->FRelationPartiesDeClasse->NombreArticles(), 2u);
  EXPECT_TRUE(B->FViolation->Existe(Violation));
  EXPECT_TRUE(B->FPartition->Existe(A));
  EXPECT_EQ(Couleur(A), 0x1u);
}

TEST_F(PartiesPartitions, APartitionIsDeletedWithItsTwoPartsOnceAndFreesItsPrecisions) {
  const uint32_t a = Partition("A"), b = Partition("B");
  const uint32_t a1 = Partie("A1", a), a2 = Partie("A2", a);
  Partie("B1", b);
  // B has a part, so it takes part in the recolouring; the marker shows that deleting the other
  // partition triggers it.
  Colorer(b, 0x2);
  const uint32_t matiere = B.Article(*B->FMatiere, [](TypeMatiere& m) { m.Code = "MA"; });
  const uint32_t alternance = B.Article(*B->FAlternance, [](TypeAlternance& x) { x.Code = "A"; });
  const uint32_t ponderation = B.Article(*B->FPonderation, [](TypePonderation& p) {
    p.Numerateur = 1.0;
    p.Denominateur = 1.0;
  });
  const uint32_t relation = B.Relation(B.Cours(), GR::Classe, Classe);
  // The entry imposes the partition about to be deleted and also names a subject, an alternation
  // and a weighting. Those other details are there so that the entry still has a content of its
  // own once the partition is taken out of it.
  const uint32_t saisie = B.Article(*B->FSaisiePrecision, [&](TypeSaisiePrecision& s) {
    s.NumeroRelationCoursRessource = relation;
    s.NumeroMatierePrecisee = matiere;
    s.NumeroAlternancePrecisee = alternance;
    s.NumeroPonderationPrecisee = ponderation;
    s.NumeroPartitionImposee = a;
  });
  Voisins.Journal.clear();
  Partitions()->Supprimer(a, true);
  EXPECT_FALSE(B->FPartieDeClasse->Existe(a1));
  EXPECT_FALSE(B->FPartieDeClasse->Existe(a2));
  EXPECT_FALSE(B->FPartition->Existe(a));
  ASSERT_TRUE(B->FSaisiePrecision->Existe(saisie));
  // The entry survives and only loses its partition, 0 standing for none imposed.
  EXPECT_EQ(B->FSaisiePrecision->Get(saisie).NumeroPartitionImposee, 0u);
  EXPECT_EQ(Couleur(b), CouleurPartitionsPaire);
  // One line per part, in creation order. The parts have no component, pupil or absence, and the
  // journal shows that no call is made for these. A part handled twice would add a line.
  const std::vector<std::string> attendu = {"cours- #3 " + std::to_string(a1), "cours- #3 " + std::to_string(a2)};
  EXPECT_EQ(Voisins.Journal, attendu);

  // A partition without parts goes alone; one that is gone is refused.
  const uint32_t vide = Partition("Vide");
  Partitions()->Supprimer(vide, false);
  EXPECT_FALSE(B->FPartition->Existe(vide));
  EXPECT_THROW(Partitions()->Supprimer(vide, false), EExceptionArticleInexistant);
}

// A part outside any partition leaves no partition to delete or recolour behind it.
TEST_F(PartiesPartitions, APartOutsideAnyPartitionIsDeletedAlone) {
  const uint32_t hors = Partie("Hors", 0);
  const uint32_t a = Partition("A");
  Partie("A1", a);
  // A's only possible colour after an update would be the even one, so the marker still being
  // there at the end shows that the class was not recoloured.
  Colorer(a, 0x1);
  Parties()->Supprimer(hors, false);
  EXPECT_FALSE(B->FPartieDeClasse->Existe(hors));
  EXPECT_TRUE(B->FPartition->Existe(a));
  EXPECT_EQ(Couleur(a), 0x1u);
}

// --- transformation --------------------------------------------------------------------------------------

TEST_F(PartiesPartitions, APartBecomesAClassWithItsGroupsAndCourses) {
  // A new class names the reserved empty teacher and the main establishment, as an opened base holds them.
  TFabriqueArticles fabrique(*B.operator->(), JeuZYV());
  EnregistrerStructureReservee(*B.operator->(), fabrique);
  // The calendar of rank 2 is created first, so that a class given merely the first calendar of
  // the table would be told from one given the calendar of rank 1.
  for (uint32_t rang : {2u, 1u})
    B.Article(*B->FCalendrier, [&](TypeCalendrier& c) {
      c.Libelle = "Cal" + std::to_string(rang);
      c.Rang = rang;
    });
  const uint32_t premier = B->FCalendrier->NumeroDuCalendrierDeRang(1);
  const uint32_t division = B.Article(*B->FDivisionGEP, [](TypeDivisionGEP& d) {
    d.Nom = "3A";
    d.Effectif = 28;
  });
  const uint32_t a = Partition("A");
  const uint32_t partie = Partie("Latinistes", a);
  // The head count is set before the division on purpose: a part that already has one keeps it, so
  // the class must end with 12 and not the division's 28.
  Parties()->ModifierEffectif(partie, 12);
  Parties()->ModifierDivisionGEP(partie, division);
  const uint32_t g1 = B.Groupe(), g2 = B.Groupe();
  B.Composante(g1, GR::PartieDivision, partie);
  B.Composante(g2, GR::PartieDivision, partie);
  std::vector<uint32_t> relations;
  for (int i = 0; i < 3; ++i) relations.push_back(B.Relation(B.Cours(), GR::PartieDivision, partie));
  // Drops the lines noted while setting up, so that the first and last lines read below belong to
  // the transformation.
  Voisins.Journal.clear();

  uint32_t classe = 0;
  Parties()->TransformerPartieEnClasse(partie, classe);
  ASSERT_NE(classe, 0u);
  const TypeClasse c = B->FClasse->Get(classe);
  EXPECT_EQ(c.Nom.VersChaine(), "Latinistes");
  EXPECT_EQ(c.Effectif, 12u);
  EXPECT_EQ(c.NumeroDivisionGEP, division);
  EXPECT_EQ(c.NomDivisionGEP.VersChaine(), "3A");
  EXPECT_TRUE(c.EstExtraite);
  EXPECT_EQ(c.NumeroCalendrier, premier);
  EXPECT_TRUE(B->FContraintesClasse->Existe(c.NumeroContraintes));
  for (uint32_t g : {g1, g2}) {
    // Exactly one component must remain in each group, the class in place of the part. The double
    // does not expect ModifierNumeroComposante, so the replacement has to go through a creation
    // and a deletion.
    const TCardinalDynArray composantes = B->FRelationGroupeComposante->NumerosArticlesDeGroupeNumero(g);
    ASSERT_EQ(composantes.size(), 1u);
    EXPECT_EQ(B->FRelationGroupeComposante->Get(composantes[0]).GenreComposante, GR::Classe);
    EXPECT_EQ(B->FRelationGroupeComposante->Get(composantes[0]).NumeroComposante, classe);
  }
  for (uint32_t r : relations) {
    // The relations are looked up by their former numbers, so they were rewritten in place. This
    // has to precede the part's deletion, which destroys the relations still naming the part; once
    // they name the class, they escape it.
    EXPECT_EQ(B->FRelationCoursRessource->Get(r).GenreRessource, GR::Classe);
    EXPECT_EQ(B->FRelationCoursRessource->Get(r).NumeroRessource, classe);
  }
  EXPECT_FALSE(B->FPartieDeClasse->Existe(partie));
  EXPECT_FALSE(B->FPartition->Existe(a)) << "it was the partition's only part";
  ASSERT_FALSE(Voisins.Journal.empty());
  // The national links are removed before the rest, for the part itself (kind 3), with no
  // reference group and only the groups' flag on.
  EXPECT_EQ(Voisins.Journal.front(), "gep #3 " + std::to_string(partie) + " 0 0010");
  EXPECT_EQ(Voisins.Journal.back(), "cours- #3 " + std::to_string(partie)) << "the part's own deletion last";

  // A part whose name a class already has: the class table refuses it and nothing remains.
  const uint32_t homonyme = Partie("Latinistes", Partition("B"));
  // Counted once the first transformation has made its class, which now holds the name. An equal
  // count after the refusal shows that no second class was left behind.
  const uint32_t classes = B->FClasse->NombreArticles();
  uint32_t refusee = 0;
  EXPECT_ANY_THROW(Parties()->TransformerPartieEnClasse(homonyme, refusee));
  EXPECT_EQ(B->FClasse->NombreArticles(), classes);
  EXPECT_TRUE(B->FPartieDeClasse->Existe(homonyme));
}

// --- fields and errors ---------------------------------------------------------------------------------

TEST_F(PartiesPartitions, ANationalDivisionBringsItsNameAndHeadCountToAnEmptyPart) {
  const uint32_t division = B.Article(*B->FDivisionGEP, [](TypeDivisionGEP& d) {
    d.Nom = "3B";
    d.Effectif = 25;
  });
  struct Cas {
    const char* nom;
    uint32_t effectif, division, effectifAttendu;
    const char* nomAttendu;
  };
  // The second and third rows start with a head count of 9 to show that neither a division nor its
  // removal changes it; only a part at 0 takes the division's 25.
  const Cas cas[] = {{"an empty part takes the head count", 0, division, 25, "3B"},
                     {"a part with its own head count keeps it", 9, division, 9, "3B"},
                     {"no division: the name emptied", 9, 0, 9, ""}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const uint32_t partie = B.Partie(Classe, c.effectif);
    // An old name is put in first, so that the last row proves the name is emptied and not merely
    // left blank.
    Parties()->ModifierNomDivisionGEP(partie, "ancien");
    Parties()->ModifierDivisionGEP(partie, c.division);
    const TypePartieDeClasse p = B->FPartieDeClasse->Get(partie);
    EXPECT_EQ(p.NumeroDivisionGEP, c.division);
    EXPECT_EQ(p.Effectif, c.effectifAttendu);
    EXPECT_EQ(p.NomDivisionGEP.VersChaine(), c.nomAttendu);
  }
  EXPECT_THROW(Parties()->ModifierDivisionGEP(B.Partie(Classe), division + 100), EExceptionArticleInexistant);
}

// Two sorts of refusal are tried: on the part made the table's empty record, which exists, and on
// numbers that no record has. The first must raise EResultat; for the second any exception will
// do.
TEST_F(PartiesPartitions, RefusedCallsWriteNothing) {
  const uint32_t vide = B.Partie(Classe);
  B->FPartieDeClasse->SetNumeroArticleVide(vide);
  const uint32_t a = Partition("A");
  const uint32_t partie = Partie("A1", a);
  // Adding 100 goes well past the few records created here, so the number names no part. The same
  // offset is used for the class and the partition.
  const uint32_t absente = partie + 100;
  IPtr<IServicePartieDeClasse> s = Parties();
  uint32_t n = 0;
  struct Cas {
    const char* nom;
    std::function<void()> appel;
  };
  // The calls are kept as functions and run in the loop below. They capture by reference, so the
  // service and the number must stay alive until then.
  const Cas refusParDefaut[] = {
      {"Supprimer", [&] { s->Supprimer(vide, false); }},
      {"TransformerPartieEnClasse", [&] { s->TransformerPartieEnClasse(vide, n); }},
      {"ModifierNom", [&] { s->ModifierNom(vide, "X"); }},
      {"ModifierEffectif", [&] { s->ModifierEffectif(vide, 3); }},
  };
  for (const Cas& c : refusParDefaut) {
    SCOPED_TRACE(c.nom);
    EXPECT_THROW(c.appel(), EResultat);
  }
  const Cas inexistants[] = {
      {"Supprimer", [&] { s->Supprimer(absente, false); }},
      {"ModifierHorsEnseignement", [&] { s->ModifierHorsEnseignement(absente, true); }},
      {"Creer, class", [&] { s->Creer("X", Classe + 100, a, true, n); }},
      {"Creer, partition", [&] { s->Creer("X", Classe, a + 100, true, n); }},
      {"MettreAJourCouleurDeClasse", [&] { Partitions()->MettreAJourCouleurDeClasse(Classe + 100); }},
      {"ModifierCouleurParties", [&] { Partitions()->ModifierCouleurParties(a + 100, 1); }},
  };
  // Taken before the refused calls and compared twice, after the missing records and after the
  // duplicate names, so a part written before either refusal would show.
  const uint32_t parties = B->FPartieDeClasse->NombreArticles();
  for (const Cas& c : inexistants) {
    SCOPED_TRACE(c.nom);
    EXPECT_ANY_THROW(c.appel());
  }
  EXPECT_EQ(B->FPartieDeClasse->NombreArticles(), parties);
  // Two parts of one partition never share a name; two partitions of one class neither.
  EXPECT_ANY_THROW(s->Creer("A1", Classe, a, false, n));
  // The class already has a partition A, so the partition's name alone causes the refusal; no
  // generated parts are asked for.
  EXPECT_ANY_THROW(Partitions()->Creer("A", Classe, G::GAPAucun, n));
  EXPECT_EQ(B->FPartieDeClasse->NombreArticles(), parties);

  // An array deletion goes on past a failing element and names it.
  IPtr<IResultat> r = s->SupprimerTableau({vide, partie}, false, O::OOT_ContinuerSiErreur);
  // The refused part comes first in the array and the ordinary one second, so the second being
  // deleted shows that the loop went on. With this option the failure comes back in the result
  // instead of being raised.
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->GetEstUneErreur());
  EXPECT_FALSE(B->FPartieDeClasse->Existe(partie));
  EXPECT_TRUE(B->FPartieDeClasse->Existe(vide));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
