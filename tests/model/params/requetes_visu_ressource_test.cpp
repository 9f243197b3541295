// The display strings of the timetable's resources: every teacher name form with and without civility
// and first name (the first name's initial upper-cased beyond ASCII), the civility-last form giving the
// civility first; pupils and guardians with empty parts; class headcounts ("-" for 0, empty for a
// missing class), levels and last class of a pupil; partition and part name forms; joined lists with
// missing classes in the middle and sorted by the name index; the names by genre; the genre texts.
#include "model/params/requetes_visu_ressource.h"

#include <gtest/gtest.h>

#include <string>

#include "model/params/support/base_zyv_essai.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_responsable.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_modifications_publications.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using NP = TypeNomEtPrenomProfesseur;
using CP = TypeChainePartieDeClasse;

// The fixture creates teachers, classes and civilities with chosen names, while groups, rooms,
// partitions and parts come from the helpers of the base B. Tests store these rows, then compare
// the texts V builds from their numbers in each name form. Names generated by the helpers are read
// back from the tables and not assumed. Each test has a fresh fixture, so rows never carry over
// from one to another.
class RequetesVisuRessource : public ::testing::Test {
 protected:
  RequetesVisuRessource() : V(B->FRequetesVisuRessource) {}

  // Inserts directly and returns the number given by CreerArticle, which is what the people's
  // NumeroCivilite must hold.
  uint32_t Civilite(const std::string& ANom) {
    TypeCivilite c;
    B->FCivilite->InitialiserArticle(c);
    c.Nom = ANom;
    return B->FCivilite->CreerArticle(c);
  }
  uint32_t Professeur(const std::string& ANom, const std::string& APrenom, uint32_t ACivilite) {
    TypeProfesseur p;
    B->FProfesseur->InitialiserArticle(p);
    // Uses the counter of B instead of a private one, so these teachers continue the numbering
    // kept there.
    p.Ident = ++B.FIdent;
    p.Nom = ANom;
    p.Prenom = APrenom;
    p.NumeroCivilite = ACivilite;
    // The same birth name for every teacher made here; only the birth name lookup reads it.
    p.NomJeuneFille = "Durand";
    return B->FProfesseur->CreerArticle(p);
  }
  // B creates the class, then a copy of its row is changed and written back with ModifierArticle.
  // Without that last call the changes would stay in the local copy. The defaults of 0 mean no
  // headcount, shown as "-", and no level, shown as an empty text.
  uint32_t Classe(const std::string& ANom, uint32_t AEffectif = 0, uint32_t ANiveau = 0) {
    const uint32_t numero = B.Classe();
    TypeClasse c = B->FClasse->Get(numero);
    c.Nom = ANom;
    c.Effectif = AEffectif;
    c.NumeroNiveau = ANiveau;
    B->FClasse->ModifierArticle(numero, c);
    return numero;
  }

  // Must precede V, which the constructor reads out of this base.
  TBaseZyvEssai B;
  TRequetesVisuRessource* V;
};

TEST_F(RequetesVisuRessource, TeacherNameForms) {
  ASSERT_NE(V, nullptr);
  const uint32_t m = Civilite("M.");
  // The small "é" is deliberate: the initial must become "É.", which an ASCII-only upper-casing
  // would leave as it is or damage, the letter being more than one byte in UTF-8.
  const uint32_t complet = Professeur("Martin", "éric", m);
  const uint32_t sansPrenom = Professeur("Petit", "", m);
  const uint32_t sansCivilite = Professeur("Leroy", "Anne", 0);
  struct TCas {
    NP Forme;
    const char *Complet, *SansPrenom, *SansCivilite;
  };
  // Each row gives one form for three teachers: complete, without first name, without civility. A
  // missing part takes its blank with it, so "M. Martin É." shrinks to "M. Petit" or "Leroy A.".
  // The last row casts 42, which is no form, and expects empty texts.
  const TCas cas[] = {
      {NP::Prof_Nom, "Martin", "Petit", "Leroy"},
      {NP::Prof_Prenom, "éric", "", "Anne"},
      {NP::Prof_Nom_Prenom, "Martin éric", "Petit", "Leroy Anne"},
      {NP::Prof_Nom_IPrenom, "Martin É.", "Petit", "Leroy A."},
      {NP::Prof_INom_IPrenom, "", "", ""},
      {NP::Prof_Civ_Nom_Prenom, "M. Martin éric", "M. Petit", "Leroy Anne"},
      {NP::Prof_Civ_Nom_IPrenom, "M. Martin É.", "M. Petit", "Leroy A."},
      {NP::Prof_Civ_Nom, "M. Martin", "M. Petit", "Leroy"},
      {NP::Prof_Prenom_Nom, "éric Martin", "Petit", "Anne Leroy"},
      {NP::Prof_Civ_Prenom_Nom, "M. éric Martin", "M. Petit", "Anne Leroy"},
      // The civility stands in front in this form too.
      {NP::Prof_Nom_Prenom_Civ, "M. Martin éric", "M. Petit", "Leroy Anne"},
      {static_cast<NP>(42), "", "", ""},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.Forme));
    EXPECT_EQ(V->StrNomEtPrenomProf(complet, c.Forme), c.Complet);
    EXPECT_EQ(V->StrNomEtPrenomProf(sansPrenom, c.Forme), c.SansPrenom);
    EXPECT_EQ(V->StrNomEtPrenomProf(sansCivilite, c.Forme), c.SansCivilite);
    // The missing teacher is checked in every form, since a form that adds a dot or a blank could
    // otherwise return it alone.
    EXPECT_EQ(V->StrNomEtPrenomProf(9999, c.Forme), "");
  }
  EXPECT_EQ(V->StrNomProf(complet), "Martin");
  EXPECT_EQ(V->StrPrenomProf(complet), "éric");
  EXPECT_EQ(V->StrNomJeuneFilleProfesseur(complet), "Durand");
  EXPECT_EQ(V->StrNomJeuneFilleProfesseur(0), "");
  EXPECT_EQ(V->StrNomCivilite(m), "M.");
  EXPECT_EQ(V->StrNomCivilite(0), "");
  // The missing teacher in the middle keeps its place in the list as an empty item: "Petit",
  // separator, nothing, separator, "Martin É.".
  const uint32_t profs[] = {sansPrenom, 9999, complet};
  EXPECT_EQ(V->StrNomsEtPrenomsProfs(profs, ", ", NP::Prof_Nom_IPrenom), "Petit, , Martin É.");
}

TEST_F(RequetesVisuRessource, PupilsGuardiansClassesAndParts) {
  TypeEleve e;
  B->FEleve->InitialiserArticle(e);
  e.Nom = "Bernard";
  // Set to empty explicitly, because the next check is about the blank between name and first
  // name.
  e.Prenom = "";
  const uint32_t eleve = B->FEleve->CreerArticle(e);
  EXPECT_EQ(V->StrNomPrenomEleve(eleve), "Bernard ") << "the blank stays without first name";
  EXPECT_EQ(V->StrNomPrenomEleve(0), "");

  TypeResponsable r;
  B->FResponsable->InitialiserArticle(r);
  r.Nom = "Roux";
  r.NumeroCivilite = 0;
  const uint32_t responsable = B->FResponsable->CreerArticle(r);
  // Without civility there is no leading blank, but the one after the name stays, as for the
  // pupil. The teacher forms drop it.
  EXPECT_EQ(V->StrCiviliteNomPrenomResponsable(responsable), "Roux ");
  r.Nom = "Blanc";
  r.Prenoms = "Paul Jean";
  r.NumeroCivilite = Civilite("Mme");
  // This overload takes the row itself. The new name, first names and civility were never written
  // back to the table, so the text can only come from the local record.
  EXPECT_EQ(V->StrCiviliteNomPrenomResponsable(r), "Mme Blanc Paul Jean");

  TypeNiveau n;
  B->FNiveau->InitialiserArticle(n);
  n.Libelle = "Sixième";
  const uint32_t niveau = B->FNiveau->CreerArticle(n);
  // The two classes complement each other: 6A has a level and a headcount of 0, 6B has 28 pupils
  // and no level.
  const uint32_t a = Classe("6A", 0, niveau), b = Classe("6B", 28);
  EXPECT_EQ(V->StrEffectifClasse(a), "-");
  EXPECT_EQ(V->StrEffectifClasse(b), "28");
  EXPECT_EQ(V->StrEffectifClasse(9999), "");
  EXPECT_EQ(V->StrNiveauClasse(a), "Sixième");
  EXPECT_EQ(V->StrNiveauClasse(b), "") << "no level";
  EXPECT_EQ(V->StrNiveauClasse(9999), "");

  // Asked before any membership exists, so that the "6B" found below is known to come from the row
  // inserted in between.
  EXPECT_EQ(V->StrNomDerniereClasseDeLEleve(eleve), "");
  TypeRelationRessourceEleve appartenance;
  B->FRelationRessourceEleve->InitialiserArticle(appartenance);
  // The genre tells which table NumeroRessource refers to; here it makes the number b that of a
  // class.
  appartenance.GenreRessource = G::Classe;
  appartenance.NumeroRessource = b;
  appartenance.NumeroEleve = eleve;
  B->FRelationRessourceEleve->CreerArticle(appartenance);
  EXPECT_EQ(V->StrNomDerniereClasseDeLEleve(eleve), "6B");
  EXPECT_EQ(V->StrNomDerniereClasseDeLEleve(eleve + 1), "");

  const uint32_t partition = B.Partition(b);
  // The partition is read as a copy, renamed, and stored again. The part below follows the same
  // path.
  TypePartition p = B->FPartition->Get(partition);
  p.Nom = "Langues";
  B->FPartition->ModifierArticle(partition, p);
  const uint32_t partie = B.PartieDePartition(b, partition);
  TypePartieDeClasse pc = B->FPartieDeClasse->Get(partie);
  pc.Nom = "Anglais";
  pc.Effectif = 14;
  B->FPartieDeClasse->ModifierArticle(partie, pc);
  const uint32_t sansPartition = B.Partie(9999);  // neither its class nor a partition exists
  EXPECT_EQ(V->StrNomPartition(partition, TypeChainePartition::Partition_Nom), "Langues");
  EXPECT_EQ(V->StrNomPartition(partition, TypeChainePartition::Partition_ClasseNom), "<6B> Langues");
  // A value that is no form gives an empty text, even though the partition exists.
  EXPECT_EQ(V->StrNomPartition(partition, static_cast<TypeChainePartition>(7)), "");
  struct TCas {
    CP Forme;
    const char *Partie, *SansPartition;
  };
  // The helper chooses this name, so it is read back and appended to the expected prefixes below.
  const std::string nomSans = B->FPartieDeClasse->Get(sansPartition).Nom;
  // The second column holds just the prefix expected before the part's own name. A null pointer
  // there means that the whole text is empty, which differs from "", an empty prefix followed by
  // the name.
  const TCas cas[] = {
      {CP::Partie_Nom, "Anglais", ""},
      {CP::Partie_PartitionNom, "<Langues> Anglais", "<> "},
      {CP::Partie_ClasseNom, "<6B> Anglais", "<> "},
      {CP::Partie_ClassePartitionNom, "<6B> <Langues> Anglais", "<> <> "},
      {static_cast<CP>(9), "", nullptr},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.Forme));
    EXPECT_EQ(V->StrNomPartieDeClasse(partie, c.Forme), c.Partie);
    // The null test must come first, as a string cannot be built from a null pointer. For the
    // class and partition form the expected text is "<> <> " followed by the name: missing owners
    // leave their brackets empty.
    EXPECT_EQ(V->StrNomPartieDeClasse(sansPartition, c.Forme), c.SansPartition ? c.SansPartition + nomSans : "");
  }
  EXPECT_EQ(V->StrEffectifPartieDeClasse(partie), "14");
  EXPECT_EQ(V->StrEffectifPartieDeClasse(sansPartition), "-");
  EXPECT_EQ(V->StrNomPartieDeClasse(0, CP::Partie_Nom), "");
}

TEST_F(RequetesVisuRessource, JoinedListsAndNamesByGenre) {
  // Created in the order Z, A, M, so neither creation order nor number order matches the
  // alphabetical order expected later.
  const uint32_t z = Classe("Z"), a = Classe("A"), m = Classe("M");
  // Traced: 9999 adds nothing, Z opens the text, 9998 adds a bare "/", then A adds "/A", giving
  // "Z//A".
  const uint32_t ordre[] = {9999, z, 9998, a};
  EXPECT_EQ(V->StrNomsClasses(ordre, "/"), "Z//A") << "a missing first adds no separator, later ones do";
  // Two missing classes give an empty text and not "/": the second adds no separator either, so
  // what counts is that the text is still empty, not the position in the list.
  const uint32_t videEnPremier[] = {9999, 9998};
  EXPECT_EQ(V->StrNomsClasses(videEnPremier, "/"), "");
  EnsembleCardinal ensemble;
  // Given as a set, the classes come out sorted by name, and the missing 9999 leaves no gap or
  // separator.
  ensemble.AddValues({z, m, a, 9999});
  EXPECT_EQ(V->StrNomsClassesParNom(ensemble, ", "), "A, M, Z");
  EXPECT_EQ(V->StrNomsClassesParNom(EnsembleCardinal(), ", "), "");

  const uint32_t prof = Professeur("Moreau", "Luc", 0);
  const uint32_t groupe = B.Groupe(), salle = B.Salle();
  const uint32_t partie = B.Partie(a);
  const std::string nomGroupe = B->FGroupe->Get(groupe).Nom, nomSalle = B->FSalle->Get(salle).Nom;
  const std::string nomPartie = B->FPartieDeClasse->Get(partie).Nom;
  // One call serves all genres, so it takes both a teacher form and a part form. Each matters for
  // its own genre: here the teacher form gives "Luc Moreau", and the part form adds "<A> " further
  // down.
  EXPECT_EQ(V->StrNomRessourceDuGenre(G::Professeur, prof, NP::Prof_Prenom_Nom, CP::Partie_Nom), "Luc Moreau");
  EXPECT_EQ(V->StrNomRessourceDuGenre(G::Groupe, groupe, NP::Prof_Nom, CP::Partie_Nom), nomGroupe);
  EXPECT_EQ(V->StrNomRessourceDuGenre(G::Classe, a, NP::Prof_Nom, CP::Partie_Nom), "A");
  EXPECT_EQ(V->StrNomRessourceDuGenre(G::PartieDivision, partie, NP::Prof_Nom, CP::Partie_ClasseNom),
            "<A> " + nomPartie);
  EXPECT_EQ(V->StrNomRessourceDuGenre(G::Salle, salle, NP::Prof_Nom, CP::Partie_Nom), nomSalle);
  // The number is that of a real class, so the empty text is due to the unknown genre alone.
  EXPECT_EQ(V->StrNomRessourceDuGenre(static_cast<G>(9), a, NP::Prof_Nom, CP::Partie_Nom), "");
  using GX = TypeGenreRessourceEx;
  // The same calls through the overload for the extended genres, which also covers pupils.
  EXPECT_EQ(V->StrNomRessourceDuGenre(GX::greClasse, a, NP::Prof_Nom, CP::Partie_Nom), "A");
  EXPECT_EQ(V->StrNomRessourceDuGenre(GX::greProfesseur, prof, NP::Prof_Nom_IPrenom, CP::Partie_Nom), "Moreau L.");
  // The opposite case to an unknown genre: pupils are a known one, but number 9999 has no row.
  EXPECT_EQ(V->StrNomRessourceDuGenre(GX::greEleve, 9999, NP::Prof_Nom, CP::Partie_Nom), "");
  EXPECT_EQ(V->StrNomRessourceDuGenre(static_cast<GX>(20), a, NP::Prof_Nom, CP::Partie_Nom), "");

  EXPECT_EQ(V->StrGenre(static_cast<G>(5)), "???");
  for (G genre : {G::Professeur, G::Groupe, G::Classe, G::PartieDivision, G::Salle})
    EXPECT_NE(V->StrGenre(genre), "???");
}

}  // namespace NV_FICHIER
}  // namespace nv::test
