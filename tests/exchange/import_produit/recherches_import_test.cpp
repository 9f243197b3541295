// The look-up and creation helpers on a product base made current with the real services of its local
// proxy list: the cases where a helper must take an existing record or make a new one (subjects without
// code, a site's activation, groups of rooms, teachers written in one text, family relations), a creation
// the services refuse, and every helper of the reference lists finding again what it created.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "exchange/import_produit/champs_import_zyv.h"
#include "exchange/import_produit/recherches_import.h"
#include "exchange/import_produit/support/base_import_essai.h"
#include "kernel/liste_net_bases.h"
#include "model/params/parametres_configuration.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_historiques_eleves.h"
#include "model/shared/table_drv_profession.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/shared/table_drv_ville.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"

namespace nv {
namespace NV_FICHIER {

// The product base of the imports' tests, with the sites and the activation the look-ups of sites read.
struct TMondeRecherches : test::TBaseImportEssai {
  // Puts the site straight into the base without calling TrouverOuCreerSite, so the activation
  // keeps its value. The third-site case relies on this: it adds "Annexe" here and still expects
  // Aucune after the helper's call.
  uint32_t Site(const std::string& ANom) {
    return Base.Article(*B().FSite, [&](TypeSite& s) { s.Nom = ANom; });
  }
  // Read afresh at each call, so a check made after the helper sees the value the helper left.
  TypeGenreActivation Activation() { return B().FParametresSite->GenreActivation(); }
};

// One case: what the base holds, the helper's call, whether it must create, and what must hold after.
struct CasRecherche {
  // Goes into SCOPED_TRACE, so a failing expectation names its case.
  const char* Nom;
  // Runs first, on a fresh world. Whatever number the check will need goes into GAttendu, since
  // the case lambdas capture nothing.
  std::function<void(TMondeRecherches&)> Preparer;
  // Returns the record's number, and must write the flag on every path: it arrives holding the
  // opposite of what is expected.
  std::function<uint32_t(TMondeRecherches&, bool&)> Appeler;
  // The flag expected after the call. When true, the loop also demands a number other than 0; when
  // false, a number of 0 is left to Verifier to judge.
  bool Cree;
  // Receives the number Appeler returned and reads the same world, before that world is destroyed.
  std::function<void(TMondeRecherches&, uint32_t)> Verifier;
};

// The number a preparation kept for the check.
uint32_t GAttendu = 0;

// The lambdas share numbers through GAttendu and reach the records through the world they are
// given. A new case is a new row: prepare, call once, compare the flag, then check the base.
TEST(RecherchesImport, EachHelperTakesTheRecordItMustOrMakesANewOne) {
  const CasRecherche cas[] = {
      {"matière sans code, libellé porté par deux matières: une nouvelle",
       [](TMondeRecherches& M) {
         // Two subjects carry the same label with different codes, so a label without code cannot
         // designate one of them.
         M.Matiere("Histoire", "HG1");
         GAttendu = M.Matiere("Histoire", "HG2");
       },
       [](TMondeRecherches&, bool& c) { return TrouverOuCreerMatiere("Histoire", "", c); }, true,
       [](TMondeRecherches& M, uint32_t n) {
         // This rules out HG2. HG1 is ruled out by the empty code and by the count below.
         EXPECT_NE(n, GAttendu);
         EXPECT_EQ(M.B().FMatiere->Get(n).Code, "");
         TypeMatiere histoire{};
         histoire.Libelle = "Histoire";
         // The count is by label, whatever the code: HG1, HG2 and the new subject without code
         // make 3. Taking an existing subject would leave 2.
         EXPECT_EQ(M.B().FMatiere->FIndexParLibelleEtCode->NombreArticlesEgaux(histoire, 1), 3u);
         EXPECT_TRUE(M.B().FMatiere->Get(n).EstExtraite);
         EXPECT_EQ(M.B().FMatiere->Get(n).CouleurMatiere, 0xC0C0C0);
         // Its same-day rule.
         bool regle = false;
         // The rule's number is not returned by the helper, so all the constraints are scanned for
         // one that sets the new subject against itself, with the same-day incompatibility.
         for (uint32_t r : M.B().FContrainteMatiereClasse->NumerosArticles()) {
           const TypeContrainteMatiereClasse c = M.B().FContrainteMatiereClasse->Get(r);
           regle = regle || (c.NumeroMatiere1 == n && c.NumeroMatiere2 == n &&
                             c.Incompatibilite == TypeIncompatibiliteMatiereClasse::MemeJournee);
         }
         EXPECT_TRUE(regle);
       }},
      {"matière sans code, libellé porté par une seule matière: celle-là",
       [](TMondeRecherches& M) {
         // The second subject has another label. It shows that the number of subjects in the base
         // does not matter, but the number carrying this label.
         GAttendu = M.Matiere("Histoire", "HG1");
         M.Matiere("Géographie", "HG2");
       },
       [](TMondeRecherches&, bool& c) { return TrouverOuCreerMatiere("Histoire", "", c); }, false,
       [](TMondeRecherches& M, uint32_t n) {
         EXPECT_EQ(n, GAttendu);
         TypeMatiere histoire{};
         histoire.Libelle = "Histoire";
         // Still one subject with this label, so nothing was added beside the one found.
         EXPECT_EQ(M.B().FMatiere->FIndexParLibelleEtCode->NombreArticlesEgaux(histoire, 1), 1u);
       }},
      {"matière avec code: libellé et code comparés",
       [](TMondeRecherches& M) { GAttendu = M.Matiere("Histoire", "HG1"); },
       [](TMondeRecherches&, bool& c) { return TrouverOuCreerMatiere("Histoire", "HG2", c); }, true,
       [](TMondeRecherches& M, uint32_t n) {
         // A code that is given must match too: HG1 is the one subject named "Histoire", and would
         // be taken for an empty code, yet asking for HG2 makes a second record.
         EXPECT_NE(n, GAttendu);
         EXPECT_EQ(M.B().FMatiere->Get(n).Code, "HG2");
       }},
      {"deuxième site d'une base sans activation: activée à tout moment", [](TMondeRecherches&) {},
       [](TMondeRecherches&, bool& c) { return TrouverOuCreerSite("Annexe", c); }, true,
       [](TMondeRecherches& M, uint32_t n) {
         // The base starts with its main site and the activation at Aucune, so "Annexe" is the
         // second site, and its creation is what moves the activation to ToutMoment.
         EXPECT_EQ(M.Activation(), TypeGenreActivation::ToutMoment);
         EXPECT_EQ(M.B().FSite->Get(n).Couleur, 0xC0C0C0);
       }},
      {"troisième site: l'activation n'est plus touchée", [](TMondeRecherches& M) { M.Site("Annexe"); },
       [](TMondeRecherches&, bool& c) { return TrouverOuCreerSite("Gymnase", c); }, true,
       [](TMondeRecherches& M, uint32_t) { EXPECT_EQ(M.Activation(), TypeGenreActivation::Aucune); }},
      {"site existant: trouvé, l'activation n'est pas touchée",
       [](TMondeRecherches& M) { GAttendu = M.B().FSite->NumeroSitePrincipal(); },
       [](TMondeRecherches&, bool& c) { return TrouverOuCreerSite("Site principal", c); }, false,
       [](TMondeRecherches& M, uint32_t n) {
         // The main site is already in the base without any preparation. Finding it by name must
         // give its own number and leave the activation at Aucune.
         EXPECT_EQ(n, GAttendu);
         EXPECT_EQ(M.Activation(), TypeGenreActivation::Aucune);
       }},
      {"troisième salle d'un groupe de 2: le groupe passe à 3 occurrences",
       [](TMondeRecherches& M) {
         // The second argument is the group's number of occurrences. A group is itself a record of
         // FSalle, which is why its number can be given to AjouterSalleAuGroupe and read back
         // through FSalle.
         GAttendu = M.Salle("Labos", 2);
         // The helper needs a flag to write into; its value is not examined in this preparation.
         bool c = false;
         EXPECT_NE(AjouterSalleAuGroupe(GAttendu, M.Salle("L1"), c), 0u);
         EXPECT_NE(AjouterSalleAuGroupe(GAttendu, M.Salle("L2"), c), 0u);
         // Two rooms fit in two occurrences, so the count has not moved yet. The 3 checked
         // afterwards therefore comes from the third room alone.
         EXPECT_EQ(M.B().FSalle->Get(GAttendu).NombreDOccurences, 2u);
         // Created but not linked: the call under test finds it by name and adds it.
         M.Salle("L3");
       },
       [](TMondeRecherches&, bool& c) { return AjouterSalleAuGroupe(GAttendu, TrouverSalle("L3"), c); }, true,
       [](TMondeRecherches& M, uint32_t n) {
         // The count follows the rooms once they exceed it: 2 occurrences with 3 rooms become 3.
         EXPECT_EQ(M.B().FSalle->Get(GAttendu).NombreDOccurences, 3u);
         EXPECT_EQ(M.B().FRelationSalles->Get(n).PrioriteSalle, 1u);
       }},
      {"salle déjà dans le groupe: rien de créé",
       [](TMondeRecherches& M) {
         GAttendu = M.Salle("Labos", 2);
         bool c = false;
         AjouterSalleAuGroupe(GAttendu, M.Salle("L1"), c);
         // The first link is a real creation, so the false expected from the tested call is due to
         // the room being there already.
         EXPECT_TRUE(c);
       },
       [](TMondeRecherches&, bool& c) { return AjouterSalleAuGroupe(GAttendu, TrouverSalle("L1"), c); }, false,
       [](TMondeRecherches& M, uint32_t n) {
         // A room already in the group answers with a number other than 0, unlike the absent room
         // of the next case, which answers 0. A caller can tell the two apart although both leave
         // the flag false.
         EXPECT_NE(n, 0u);
         EXPECT_EQ(M.B().FRelationSalles->NombreArticles(), 1u);
         // One room, asked for twice, does not count as two: the group keeps its 2 occurrences.
         EXPECT_EQ(M.B().FSalle->Get(GAttendu).NombreDOccurences, 2u);
       }},
      {"salle absente: pas de relation", [](TMondeRecherches& M) { GAttendu = M.Salle("Labos", 2); },
       [](TMondeRecherches&, bool& c) { return AjouterSalleAuGroupe(GAttendu, 999, c); }, false,
       [](TMondeRecherches& M, uint32_t n) {
         // 999 is the number of no room here. The helper must refuse it before creating, or a
         // relation would point to a missing record.
         EXPECT_EQ(n, 0u);
         EXPECT_EQ(M.B().FRelationSalles->NombreArticles(), 0u);
       }},
      {"nouveau groupe de salles: deux occurrences, extrait", [](TMondeRecherches&) {},
       [](TMondeRecherches&, bool& c) { return TrouverOuCreerGroupeDeSalles("Labos", c); }, true,
       [](TMondeRecherches& M, uint32_t n) {
         // Two is the starting count of a group made by the helper, before any room is linked to
         // it.
         EXPECT_EQ(M.B().FSalle->Get(n).NombreDOccurences, 2u);
         EXPECT_TRUE(M.B().FSalle->Get(n).EstExtraite);
       }},
      {"MARTIN/Anne: nom et prénom",
       [](TMondeRecherches& M) {
         // Two teachers share the surname, so it cannot decide alone. "MARTIN /Anne" must be cut
         // at the slash and the space before it dropped, giving MARTIN and Anne.
         M.Professeur("MARTIN", "Paul");
         GAttendu = M.Professeur("MARTIN", "Anne");
       },
       [](TMondeRecherches&, bool& c) { return TrouverOuCreerProfesseurParTexte("MARTIN /Anne", c); }, false,
       [](TMondeRecherches&, uint32_t n) { EXPECT_EQ(n, GAttendu); }},
      {"MARTIN Anne: le même, mot à mot",
       [](TMondeRecherches& M) {
         // Same pair, but the text has no slash and has spaces at both ends. It must be trimmed,
         // then cut between the words to give MARTIN and Anne.
         M.Professeur("MARTIN", "Paul");
         GAttendu = M.Professeur("MARTIN", "Anne");
       },
       [](TMondeRecherches&, bool& c) { return TrouverOuCreerProfesseurParTexte("  MARTIN Anne ", c); }, false,
       [](TMondeRecherches&, uint32_t n) { EXPECT_EQ(n, GAttendu); }},
      {"DUPONT Jean Marc: trouvé au deuxième essai (DUPONT Jean, Marc)",
       [](TMondeRecherches& M) {
         // A near match on purpose. Cutting after the first word gives DUPONT and "Jean Marc",
         // which is not this teacher; cutting after the second gives "DUPONT Jean" and Marc, the
         // expected one. Dropping the last word would wrongly take this record.
         M.Professeur("DUPONT", "Jean");
         GAttendu = M.Professeur("DUPONT Jean", "Marc");
       },
       [](TMondeRecherches&, bool& c) { return TrouverOuCreerProfesseurParTexte("DUPONT Jean Marc", c); }, false,
       [](TMondeRecherches&, uint32_t n) { EXPECT_EQ(n, GAttendu); }},
      {"DUPONT Jean Marc sans correspondance: créé du texte entier, sans prénom",
       [](TMondeRecherches& M) { M.Professeur("DUPONT", "Paul"); },
       [](TMondeRecherches&, bool& c) { return TrouverOuCreerProfesseurParTexte("DUPONT Jean Marc", c); }, true,
       [](TMondeRecherches& M, uint32_t n) {
         // When no cut matches a teacher, none is trusted for the creation: the three words all go
         // into the name and the first name stays empty.
         EXPECT_EQ(M.B().FProfesseur->Get(n).Nom, "DUPONT Jean Marc");
         EXPECT_EQ(M.B().FProfesseur->Get(n).Prenom, "");
         EXPECT_TRUE(M.B().FProfesseur->Get(n).EstExtrait);
       }},
      {"MARTIN sans prénom, un seul MARTIN: celui-là",
       [](TMondeRecherches& M) { GAttendu = M.Professeur("MARTIN", "Anne"); },
       [](TMondeRecherches&, bool& c) { return TrouverOuCreerProfesseur("MARTIN", "", c); }, false,
       [](TMondeRecherches&, uint32_t n) { EXPECT_EQ(n, GAttendu); }},
      {"relation de famille déjà posée dans la famille, même pour une autre sous-famille: pas recréée",
       [](TMondeRecherches& M) {
         bool c = false;
         // The family comes first because its number is needed by the sub-families and by the
         // relation.
         const uint32_t famille = TrouverOuCreerFamille("Options", TypeGenreFamille::FamMatiere, c);
         const uint32_t latin = TrouverOuCreerSousFamille("Latin", famille, c);
         GAttendu = M.Matiere("Français", "FR");
         EXPECT_NE(TrouverOuCreerRelationFamille(famille, latin, GAttendu, c), 0u);
         // The relation with Latin is new. It is the one record that the later call, made with
         // Grec, must come upon.
         EXPECT_TRUE(c);
         // Prepared here so that the tested call finds Grec and creates nothing but, possibly, the
         // relation.
         TrouverOuCreerSousFamille("Grec", famille, c);
       },
       [](TMondeRecherches&, bool& c) {
         // A separate flag for the steps on the way, so that c holds the answer of the last helper
         // alone.
         bool cree = false;
         const uint32_t famille = TrouverOuCreerFamille("Options", TypeGenreFamille::FamMatiere, cree);
         EXPECT_FALSE(cree);
         const uint32_t grec = TrouverOuCreerSousFamille("Grec", famille, cree);
         EXPECT_FALSE(cree);
         // Français is linked to Options through Latin and is now asked for through Grec. The
         // search goes by family and subject, so the existing relation is found and the count
         // stays at 1.
         return TrouverOuCreerRelationFamille(famille, grec, GAttendu, c);
       },
       false, [](TMondeRecherches& M, uint32_t) { EXPECT_EQ(M.B().FRelationFamille->NombreArticles(), 1u); }},
      {"sous-famille d'une famille absente: rien", [](TMondeRecherches&) {},
       [](TMondeRecherches&, bool& c) { return TrouverOuCreerSousFamille("Latin", 999, c); }, false,
       [](TMondeRecherches& M, uint32_t n) {
         // A sub-family belongs to a family: with a parent number that leads to no record, the
         // answer is 0 and no orphan is written.
         EXPECT_EQ(n, 0u);
         EXPECT_EQ(M.B().FSousFamille->NombreArticles(), 0u);
       }},
      {"classe, partition et partie créées l'une dans l'autre", [](TMondeRecherches&) {},
       [](TMondeRecherches& M, bool& c) {
         bool cree = false;
         // The order is imposed by the numbers: the class goes into the partition, then both go
         // into the part.
         const uint32_t classe = TrouverOuCreerClasse("6A", cree);
         EXPECT_TRUE(cree);
         EXPECT_TRUE(M.B().FClasse->Get(classe).EstExtraite);
         const uint32_t partition = TrouverOuCreerPartition("Groupes", classe, cree);
         EXPECT_TRUE(cree);
         return TrouverOuCreerPartieDeClasse("G1", classe, partition, c);
       },
       true,
       [](TMondeRecherches& M, uint32_t n) {
         // Starts at true so that the false expected below has to be written by the helper.
         bool cree = true;
         const uint32_t classe = TrouverOuCreerClasse("6A", cree);
         EXPECT_FALSE(cree);
         EXPECT_EQ(M.B().FPartieDeClasse->Get(n).NumeroClasse, classe);
         // The part is asked for again with the class and partition it was created under. The same
         // three values must lead back to n.
         EXPECT_EQ(TrouverOuCreerPartieDeClasse("G1", classe, M.B().FPartieDeClasse->Get(n).NumeroPartition, cree), n);
         EXPECT_FALSE(cree);
       }},
      {"composante d'un groupe: une relation, pas deux", [](TMondeRecherches&) {},
       [](TMondeRecherches& M, bool& c) {
         bool cree = false;
         const uint32_t groupe = TrouverOuCreerGroupe("Latin", cree);
         EXPECT_TRUE(M.B().FGroupe->Get(groupe).EstExtrait);
         const uint32_t classe = TrouverOuCreerClasse("5B", cree);
         const uint32_t relation = AjouterComposanteGroupe(groupe, classe, TypeGenreRessource::Classe, c);
         EXPECT_TRUE(c);
         // The same flag serves both calls: true after the first, false after the second. The case
         // therefore expects false although its first call does create the relation.
         EXPECT_EQ(AjouterComposanteGroupe(groupe, classe, TypeGenreRessource::Classe, c), relation);
         return relation;
       },
       false, [](TMondeRecherches& M, uint32_t) { EXPECT_EQ(M.B().FRelationGroupeComposante->NombreArticles(), 1u); }},
      {"niveau inconnu: aucun, aucun créé", [](TMondeRecherches&) {},
       [](TMondeRecherches&, bool& c) {
         // TrouverNiveau has no flag to write. Without this line the loop's starting value, true
         // here, would fail the comparison.
         c = false;
         return TrouverNiveau("Terminale");
       },
       false, [](TMondeRecherches&, uint32_t n) { EXPECT_EQ(n, 0u); }},
  };
  for (const CasRecherche& c : cas) {
    SCOPED_TRACE(c.Nom);
    // A new base for each case, so no record or activation passes from one to the next. It must
    // exist before the call, since the helpers take no base argument and work on the current one.
    TMondeRecherches monde;
    GAttendu = 0;
    c.Preparer(monde);
    // Starts at the opposite of the expected value, so a helper that forgets to write its flag
    // fails the comparison.
    bool cree = !c.Cree;
    const uint32_t numero = c.Appeler(monde, cree);
    EXPECT_EQ(cree, c.Cree);
    if (c.Cree) {
      EXPECT_NE(numero, 0u);
    }
    c.Verifier(monde, numero);
  }
}

// Every helper of the reference lists: a first call creates a record that a second call finds again,
// the same, without creating (a wrong index, mask or creation shows here).
TEST(RecherchesImport, EachReferenceListHelperFindsAgainWhatItCreated) {
  struct Cas {
    const char* Nom;
    // Called twice with identical arguments. The flag is the one thing passed in, as the helper
    // works on the current base.
    std::function<uint32_t(bool&)> Appeler;
  };
  const Cas cas[] = {
      {"famille", [](bool& c) { return TrouverOuCreerFamille("Options", TypeGenreFamille::FamClasse, c); }},
      {"groupe", [](bool& c) { return TrouverOuCreerGroupe("Latin", c); }},
      {"salle", [](bool& c) { return TrouverOuCreerSalle("B12", c); }},
      {"professeur", [](bool& c) { return TrouverOuCreerProfesseur("DURAND", "Léa", c); }},
      {"civilité", [](bool& c) { return TrouverOuCreerCivilite("Docteur", c); }},
      {"ville", [](bool& c) { return TrouverOuCreerVille("Rodez", c); }},
      {"pays", [](bool& c) { return TrouverOuCreerPays("Norvège", c); }},
      {"nationalité", [](bool& c) { return TrouverOuCreerNationalite("Norvégienne", c); }},
      {"grade", [](bool& c) { return TrouverOuCreerGrade("Agrégé", c); }},
      {"fonction", [](bool& c) { return TrouverOuCreerFonction("Documentaliste", c); }},
      {"statut", [](bool& c) { return TrouverOuCreerStatut("Vacataire", c); }},
      {"modalité d'affectation", [](bool& c) { return TrouverOuCreerModaliteAffectation("Partielle", c); }},
      {"modalité de service", [](bool& c) { return TrouverOuCreerModaliteService("Mi-temps", c); }},
      {"nature de support", [](bool& c) { return TrouverOuCreerNatureSupport("Bloc", c); }},
      {"discipline", [](bool& c) { return TrouverOuCreerDiscipline("L0100", "Philosophie", c); }},
      {"régime", [](bool& c) { return TrouverOuCreerRegimeEleve("Externe libre", c); }},
      {"régime de sortie", [](bool& c) { return TrouverOuCreerRegimeSortie("Sortie libre", "SL", c); }},
      {"statut d'élève", [](bool& c) { return TrouverOuCreerStatutEleve("Apprenti", "AP", c); }},
      {"motif de sortie", [](bool& c) { return TrouverOuCreerMotifSortie("Déménagement", "DM", c); }},
      {"provenance", [](bool& c) { return TrouverOuCreerProvenance("Privé", "P", c); }},
      {"profession", [](bool& c) { return TrouverOuCreerProfession("Boulanger", "21", c); }},
      {"situation", [](bool& c) { return TrouverOuCreerSituation("Veuf", "V", c); }},
      {"lien de parenté", [](bool& c) { return TrouverOuCreerLienParente("Tuteur", "T", c); }},
      {"alternance", [](bool& c) { return TrouverOuCreerAlternance("Q1", 18, c); }},
      {"modalité", [](bool& c) { return TrouverOuCreerModalite("ZZ", c); }},
      {"pondération", [](bool& c) { return TrouverOuCreerPonderation(45, 60, c); }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // Not named again in the loop, but needed: its construction provides the current base, and its
    // life covers both calls, so the second sees what the first wrote.
    TMondeRecherches monde;
    bool cree = false;
    const uint32_t premier = c.Appeler(cree);
    EXPECT_NE(premier, 0u);
    EXPECT_TRUE(cree);
    // The flag is still true from the first call, so the false expected next must come from this
    // one.
    const uint32_t second = c.Appeler(cree);
    EXPECT_EQ(second, premier);
    EXPECT_FALSE(cree);
  }
}

// The national codes: a record found takes a new code; a found profession too, but a new one keeps the
// code it was created with; a found exit regime takes a new description, never an empty one.
TEST(RecherchesImport, FoundRecordsTakeTheCodeOrDescriptionThatDiffers) {
  TMondeRecherches monde;
  bool cree = false;
  const uint32_t statut = TrouverOuCreerStatutEleve("Apprenti", "AP", cree);
  EXPECT_EQ(monde.B().FStatutEleve->Get(statut).CodeSconet, "AP");
  // The label is enough to find the record. Its code, AP, then becomes BQ in place, under the same
  // number.
  EXPECT_EQ(TrouverOuCreerStatutEleve("Apprenti", "BQ", cree), statut);
  EXPECT_EQ(monde.B().FStatutEleve->Get(statut).CodeSconet, "BQ");
  // An empty code means nothing to change: BQ stays.
  EXPECT_EQ(TrouverOuCreerStatutEleve("Apprenti", "", cree), statut);
  EXPECT_EQ(monde.B().FStatutEleve->Get(statut).CodeSconet, "BQ");

  const uint32_t profession = TrouverOuCreerProfession("Boulanger", "21", cree);
  EXPECT_EQ(monde.B().FProfession->Get(profession).CodeSconet, "21");
  EXPECT_EQ(TrouverOuCreerProfession("Boulanger", "22", cree), profession);
  EXPECT_EQ(monde.B().FProfession->Get(profession).CodeSconet, "22");

  const uint32_t regime = TrouverOuCreerRegimeSortie("Sortie libre", "SL", cree);
  // Found with an empty description, hence by its code SL; the label lists above go by label
  // instead. The empty text must not erase "Sortie libre".
  EXPECT_EQ(TrouverOuCreerRegimeSortie("", "SL", cree), regime);
  EXPECT_EQ(monde.B().FRegimeSortie->Get(regime).Description, "Sortie libre");
  EXPECT_EQ(TrouverOuCreerRegimeSortie("Sortie le soir", "SL", cree), regime);
  EXPECT_FALSE(cree);
  EXPECT_EQ(monde.B().FRegimeSortie->Get(regime).Description, "Sortie le soir");

  // An alternance without a name is not created, even though 18 is given: the answer is 0.
  EXPECT_EQ(TrouverOuCreerAlternance("", 18, cree), 0u);
  EXPECT_FALSE(cree);
}

// Without services to create through, every creation is refused: 0, nothing created, nothing raised;
// a look-up still finds what exists. Without a current product base, 0 too.
TEST(RecherchesImport, ARefusedCreationAnswersZero) {
  TMondeRecherches monde;
  // Added through the test base while the services are still in place, to give the look-up at the
  // end something to find.
  const uint32_t grade = monde.Base.Article(*monde.B().FGrade, [](TypeGrade& g) { g.Libelle = "Certifié"; });
  // Counted before the calls and compared after, so the check does not depend on how many subjects
  // the base starts with.
  const uint32_t matieres = monde.B().FMatiere->NombreArticles();
  // From here a creation has no service to go through. The preparation above must stay before this
  // line.
  monde.Net->SetProxiesServicesLocaux(nullptr);
  const std::vector<std::function<uint32_t(bool&)>> appels = {
      [](bool& c) { return TrouverOuCreerGrade("Agrégé", c); },
      [](bool& c) { return TrouverOuCreerMatiere("Histoire", "HG", c); },
      [](bool& c) { return TrouverOuCreerClasse("6A", c); },
      [](bool& c) { return TrouverOuCreerSite("Annexe", c); },
      [](bool& c) { return TrouverOuCreerProfesseurParTexte("DUPONT Jean", c); },
      [](bool& c) { return TrouverOuCreerCivilite("Docteur", c); },
      [](bool& c) { return TrouverOuCreerModalite("ZZ", c); },
      [](bool& c) { return TrouverOuCreerGroupeDeSalles("Labos", c); },
  };
  for (size_t i = 0; i < appels.size(); ++i) {
    SCOPED_TRACE(i);
    // Starts at true: a refusal must reset the flag, not just answer 0.
    bool cree = true;
    EXPECT_EQ(appels[i](cree), 0u);
    EXPECT_FALSE(cree);
  }
  // The functions that create without searching report a refusal too: false for those answering
  // yes or no, 0 for the one answering a number.
  EXPECT_FALSE(CreerFamille("Options", TypeGenreFamille::FamMatiere));
  EXPECT_FALSE(CreerCivilite("Docteur"));
  EXPECT_EQ(CreerRelationSalles(1, 2, 1), 0u);
  EXPECT_EQ(monde.B().FGrade->NombreArticles(), 1u);
  EXPECT_EQ(monde.B().FMatiere->NombreArticles(), matieres);
  bool cree = true;
  // Finding needs no service: the record is read from the base, and its number comes back as
  // usual.
  EXPECT_EQ(TrouverOuCreerGrade("Certifié", cree), grade);
  EXPECT_FALSE(cree);
}

// The families field of the subjects: a value with a sub-family finds or creates the family (of the
// subjects' kind, "A renommer" for an empty name) and the sub-family, counting the creations, and puts
// the subject in it once; a value without sub-family does nothing; another sub-family of the same
// family leaves the subject where it is.
TEST(RecherchesImport, TheFamiliesFieldFindsOrCreatesAndLinksOnce) {
  TMondeRecherches monde;
  // One subject for every row, so the number of relations is also the number of families it is
  // linked to.
  const uint32_t matiere = monde.Matiere("Latin", "LAT");
  UniqueObjet<TChampImportFamillesZYV> champ(
      Creer<TChampImportFamillesZYV>("FAMILLES", false, TypeGenreFamille::FamMatiere));
  struct Cas {
    const char* Valeur;
    // Running totals since the field was created, not what one row adds. The relations are counted
    // in the base itself.
    int32_t Familles, SousFamilles;
    uint32_t Relations;
  };
  // The rows share one base and one field, so their order matters. "Autres" under Options adds a
  // second sub-family but no relation. "Divers" adds a second family and its relation. "<>Autres"
  // reuses that family, yet makes a new "Autres", since the one under Options belongs to another
  // family: 4 sub-families, still 2 relations.
  const Cas cas[] = {
      {"<Options>Langues anciennes", 1, 1, 1},
      {"<Options>Langues anciennes", 1, 1, 1},
      {"<Options>", 1, 1, 1},
      {"<Options>Autres", 1, 2, 1},
      {"Divers", 2, 3, 2},  // a sub-family without family: "A renommer"
      {"<>Autres", 2, 4, 2},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Valeur);
    champ->AssocierFamille(c.Valeur, matiere);
    EXPECT_EQ(champ->FNbCreationFamille, c.Familles);
    EXPECT_EQ(champ->FNbCreationSousFamille, c.SousFamilles);
    EXPECT_EQ(monde.B().FRelationFamille->NombreArticles(), c.Relations);
  }
  bool cree = true;
  // The family made for "Divers" can be found by this name with the subjects' kind.
  EXPECT_NE(TrouverOuCreerFamille("A renommer", TypeGenreFamille::FamMatiere, cree), 0u);
  EXPECT_FALSE(cree);
  // The kind is part of what identifies a family: "Options" exists for subjects, so asking for it
  // with the classes' kind creates another. The call stands left of the && so that cree is read
  // after it has been written.
  EXPECT_EQ(TrouverOuCreerFamille("Options", TypeGenreFamille::FamClasse, cree) != 0 && cree, true);
}

// No world is built here. The current rank is pointed at a place that holds no base, and the
// helpers must answer without one, whether they search, create or cut up a text.
TEST(RecherchesImport, WithoutACurrentProductBaseEveryHelperAnswersZero) {
  // The current rank outlives this test, so it is kept and put back on the last line. EXPECT does
  // not stop the test, so a failed check still reaches that line.
  const uint32_t rang = RangBaseCourante();
  // The search for a free rank starts at 40 and moves up past each rank already assigned.
  uint32_t vide = 40;
  while (NetBaseDeRangAssignee(vide)) ++vide;
  SetRangBaseCourante(vide);
  bool cree = true;
  EXPECT_EQ(TrouverOuCreerGrade("Agrégé", cree), 0u);
  EXPECT_FALSE(cree);
  EXPECT_EQ(TrouverOuCreerSalle("B12", cree), 0u);
  EXPECT_EQ(TrouverOuCreerProfesseurParTexte("DUPONT Jean", cree), 0u);
  EXPECT_EQ(TrouverNiveau("Sixième"), 0u);
  // CreerSite answers with a boolean, so its refusal is false where the others give 0.
  EXPECT_FALSE(CreerSite("Annexe", 0));
  SetRangBaseCourante(rang);
}

}  // namespace NV_FICHIER
}  // namespace nv
