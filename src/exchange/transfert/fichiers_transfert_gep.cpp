// The transfer files handed to GEP or PROSEC (fichiers_transfert_gep.h): the eight writers and the
// values they share.
#include "exchange/transfert/fichiers_transfert_gep.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "core/chaines.h"
#include "core/date_heure.h"
#include "core/duree.h"
#include "engine/domain/effectifs.h"
#include "engine/domain/etablissements.h"
#include "engine/domain/ponderations_calendriers.h"
#include "engine/domain/predicats_cours_ressource.h"
#include "engine/domain/relation_cours_ressource.h"
#include "engine/domain/services_evs.h"
#include "engine/domain/services_proxy.h"
#include "exchange/gep/fichier_dbase.h"
#include "exchange/gep/noms_gep.h"
#include "exchange/transfert/valeurs_transfert_gep.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_grille.h"
#include "model/params/requetes_cours.h"
#include "model/params/requetes_places.h"
#include "model/params/requetes_visu_cours.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_relations_professeur.h"
#include "model/timetable/table_zyv_structure_gep.h"
#include "net/services/appels_services.h"

namespace nv {

using namespace transfert_gep_detail;

namespace {

using G = TypeGenreRessource;
using V = TypeVersionImportGEP;
using D = TypeChampDBase;

// One file: its fields (those of the version only) and its records, made when it is written.
struct TFichierGEP {
  // The name is relative: the transfer folder is added when the file is written.
  std::string Nom;
  // The order of this list is the order in which the columns are defined in the file.
  std::vector<TChampGEP> Champs;
  // The writers' functions capture the context by reference, so a TFichierGEP must not outlive the
  // TContexteGEP it was built from. Nothing is read from the base until this is called.
  std::function<std::vector<TEnregistrementGEP>()> Enregistrements;
};

// Columns are defined first, then the whole list of records is computed, then the file is filled
// from it. Any effect of computing the records, such as renaming groups, therefore happens during
// this call and not when the TFichierGEP is built.
void Ecrire(const std::string& ADossier, const TFichierGEP& AFichier) {
  IPtr<TFichierDBase> fichier = CreerFichierDBase(CheminTransfert(ADossier, AFichier.Nom));
  for (const TChampGEP& c : AFichier.Champs) DefinirChampDBase(c.Nom, c.Genre, c.Largeur, c.Dont, *fichier);
  const std::vector<TEnregistrementGEP> enregistrements = AFichier.Enregistrements();
  size_t suivant = 0;
  // The middle callback supplies one record per call and returns true once none is left. With two
  // records, the first two calls write and return false, and the third writes nothing and returns
  // true; an empty list ends at the first call.
  fichier->RemplirFichier(
      nullptr,
      [&](TFichierDBase& AF) {
        if (suivant >= enregistrements.size()) return true;
        // Names are passed on without being compared with Champs. Several writers fill the values
        // of every version in one record, so a name can arrive here that this version's layout
        // does not define, such as GROEFF in a GEP file.
        for (const auto& [nom, valeur] : enregistrements[suivant++]) {
          if (valeur.EstNombre)
            EcrireNombreDBase(AF, nom, valeur.Nombre);
          else
            EcrireChaineDBase(AF, nom, valeur.Texte, true);
        }
        return false;
      },
      nullptr);
}

// The layout depends on the version, while the records are the same for all: the headcount is
// given under both GROEFDC (GEP) and GROEFF (PROSEC), and only one of the two is a column of the
// file.
TFichierGEP FichierGRO(const TContexteGEP& C, bool ARenommer) {
  TFichierGEP f{"Y_GRO.DBF", {}, {}};
  const bool gep = C.GEP();
  if (C.Classique() && C.Version != V::PROSEC) f.Champs.push_back({"GROCMS", D::DBCHAINE, 1, 0});
  f.Champs.push_back({"GROCOD", D::DBCHAINE, 8, 0});
  if (gep) {
    f.Champs.push_back({"GROLIB", D::DBCHAINE, 20, 0});
    f.Champs.push_back({"GROEFPR", D::DBNUM, 2, 0});
    f.Champs.push_back({"GROEFCO", D::DBNUM, 2, 0});
    f.Champs.push_back({"GROEFDC", D::DBNUM, 2, 0});
    if (C.Version != V::GEP5) f.Champs.push_back({"GROLED", D::DBCHAINE, 1, 0});
    if (C.Classique()) f.Champs.push_back({"FSELEC", D::DBBOOL, 1, 0});
  } else {
    f.Champs.push_back({"GROEFF", D::DBNUM, 2, 0});
    f.Champs.push_back({"GROANFF", D::DBCHAINE, 4, 0});
  }
  // C is captured by reference because it lives as long as the writing; ARenommer is a parameter
  // of this function and must be copied, since the function has returned by the time the records
  // are made.
  f.Enregistrements = [&C, ARenommer] {
    std::vector<TEnregistrementGEP> lignes;
    TBaseXiZYV& base = C.Base;
    for (uint32_t groupe : base.FGroupe->NumerosArticles()) {
      // The empty article and the groups GEP does not use are left out. FichierGPD applies the
      // same test, so the two files speak of the same groups; change both together.
      if (groupe == base.FGroupe->NumeroArticleVide() || !GroupeUtilisePourGEP(groupe)) continue;
      const std::string nom = NomEnvoyePourGroupe(base, groupe);
      const uint32_t effectif = EffectifRessourceNumero(G::Groupe, groupe);
      // Zero means that no GEP group is linked, and GROANFF is then sent empty.
      const uint32_t groupeGEP = base.FGroupe->Get(groupe).NumeroGroupeGEP;
      lignes.push_back({{"GROCOD", Texte(nom)},
                        {"GROEFDC", Nombre(effectif)},
                        {"GROEFF", Nombre(effectif)},
                        {"GROANFF", Texte(groupeGEP ? base.FRequetesVisuGroupeGEP->StrANFFGroupeGEP(groupeGEP) : "")}});
      // Renaming gives the group in the base the name that was just sent, and is skipped when both
      // are already equal. It goes through the group service and not through a direct write to the
      // table. Y_GRO is the first file written, so the later files work out their group names
      // after the renaming.
      if (ARenommer && nom != base.FGroupe->Get(groupe).Nom.VersChaine())
        AppelServiceGroupe_ModifierNom(base, groupe, nom);
    }
    return lignes;
  };
  return f;
}

// The classes a group gathers (its classes, its parts' classes, its groups' ones), in number order.
void ClassesDuGroupe(TBaseXiZYV& ABase, uint32_t AGroupe, std::set<uint32_t>& AClasses, std::set<uint32_t>& AVus) {
  // AVus stops both repeated visits and cycles. If group 7 contains group 9 and group 9 contains
  // 7, the second visit to 7 returns at once. Callers pass both sets empty for each new group.
  if (!AVus.insert(AGroupe).second) return;
  ListeGenreRessourceEtNumero composantes;
  ABase.FRelationGroupeComposante->ListeComposantesDuGroupe(AGroupe, composantes);
  // A part counts for the class it belongs to, so two parts of the same class add it once to the
  // set. A part whose record no longer exists is ignored.
  for (const auto& c : composantes) {
    if (c.Genre == G::Classe)
      AClasses.insert(c.Numero);
    else if (c.Genre == G::PartieDivision && ABase.FPartieDeClasse->Existe(c.Numero))
      AClasses.insert(ABase.FPartieDeClasse->Get(c.Numero).NumeroClasse);
    else if (c.Genre == G::Groupe)
      ClassesDuGroupe(ABase, c.Numero, AClasses, AVus);
  }
}

// One record is made for each pair of a group and a class it gathers. A group without a class
// therefore has a line in Y_GRO but none here.
TFichierGEP FichierGPD(const TContexteGEP& C) {
  TFichierGEP f{"Y_GPD.DBF", {}, {}};
  if (C.Classique() && C.Version != V::PROSEC) f.Champs.push_back({"GPDCMS", D::DBCHAINE, 1, 0});
  f.Champs.push_back({"GROCOD", D::DBCHAINE, 8, 0});
  f.Champs.push_back({"DIVCOD", D::DBCHAINE, 5, 0});
  if (C.GEP()) {
    f.Champs.push_back({"GPDEFPR", D::DBNUM, 2, 0});
    f.Champs.push_back({"GPDEFCO", D::DBNUM, 2, 0});
    f.Champs.push_back({"GPDEFDC", D::DBNUM, 2, 0});
  } else {
    f.Champs.push_back({"DIVEFF", D::DBNUM, 2, 0});
  }
  f.Enregistrements = [&C] {
    std::vector<TEnregistrementGEP> lignes;
    TBaseXiZYV& base = C.Base;
    // In a base with several establishments only the classes of the current one are sent. A group
    // that spans two establishments gives lines for its own side only; with a single establishment
    // the filter is off.
    const bool plusieurs = EstMultiEtablissement(&base);
    const uint32_t etablissement = NumeroEtablissementCourant(base);
    for (uint32_t groupe : base.FGroupe->NumerosArticles()) {
      if (groupe == base.FGroupe->NumeroArticleVide() || !GroupeUtilisePourGEP(groupe)) continue;
      std::set<uint32_t> classes, vus;
      ClassesDuGroupe(base, groupe, classes, vus);
      ListeGenreRessourceEtNumero composantes;
      base.FRelationGroupeComposante->ListeComposantesDuGroupe(groupe, composantes);
      for (uint32_t classe : classes) {
        // The class number may come from a component that refers to a class no longer in the
        // table, so it is checked before Get.
        if (!base.FClasse->Existe(classe)) continue;
        const TypeClasse c = base.FClasse->Get(classe);
        if (plusieurs && c.NumeroEtablissement != etablissement) continue;
        // The headcount is the share of the group that comes from this class, added over the
        // group's direct components: the class itself or its parts. Two parts of the class with 12
        // and 10 pupils give 22; a part of another class adds nothing to this line.
        uint32_t effectif = 0;
        for (const auto& x : composantes)
          if ((x.Genre == G::Classe && x.Numero == classe) ||
              (x.Genre == G::PartieDivision && base.FPartieDeClasse->Existe(x.Numero) &&
               base.FPartieDeClasse->Get(x.Numero).NumeroClasse == classe))
            effectif += EffectifRessourceNumero(x.Genre, x.Numero);
        lignes.push_back({{"GROCOD", Texte(NomEnvoyePourGroupe(base, groupe))},
                          {"DIVCOD", Texte(NomDivisionGEP(base, c.NumeroDivisionGEP))},
                          {"GPDEFPR", Nombre(0)},
                          {"GPDEFCO", Nombre(0)},
                          {"GPDEFDC", Nombre(effectif)},
                          {"DIVEFF", Nombre(effectif)}});
      }
    }
    return lignes;
  };
  return f;
}

// This layout is the same for every version, so it is given whole and the context serves only to
// read the base.
TFichierGEP FichierSAL(const TContexteGEP& C) {
  TFichierGEP f{"Y_SAL.DBF",
                {{"SALCOD", D::DBCHAINE, 5, 0},
                 {"SALGRO", D::DBCHAINE, 5, 0},
                 {"SALLOC", D::DBCHAINE, 2, 0},
                 {"SALCAP", D::DBNUM, 3, 0},
                 {"SALCOM", D::DBCHAINE, 20, 0}},
                {}};
  f.Enregistrements = [&C] {
    std::vector<TEnregistrementGEP> lignes;
    TBaseXiZYV& base = C.Base;
    for (uint32_t salle : base.FSalle->NumerosArticles()) {
      // Only rooms with exactly one occurrence are sent; an article standing for several rooms has
      // no line.
      if (salle == base.FSalle->NumeroArticleVide() || base.FSalle->Get(salle).NombreDOccurences != 1) continue;
      // The name sent comes from the table of room correspondences. Without that table, or without
      // an entry for this room, the room is left out.
      const TypeSalleVersGEP* a = TableSallesVersGEP() ? TableSallesVersGEP()->DeNumero(salle) : nullptr;
      if (!a) continue;
      // SALCOM keeps the room's own name only when the name sent differs. A room "Labo 101" sent
      // as "L101" has "Labo 101" as its comment; a room sent under its own name has an empty one.
      lignes.push_back({{"SALCOD", Texte(a->Nom)},
                        {"SALCAP", Nombre(0)},
                        {"SALCOM", Texte(a->NomDansZyV != a->Nom ? a->NomDansZyV : std::string())}});
    }
    return lignes;
  };
  return f;
}

// ALTCOD is 2 wide for the classic versions and 3 otherwise. Y_COU declares its own ALTCOD with
// the same rule, and the two widths must stay equal for the codes to match.
TFichierGEP FichierALT(const TContexteGEP& C) {
  TFichierGEP f{"Y_ALT.DBF", {{"ALTCOD", D::DBCHAINE, static_cast<uint8_t>(C.Classique() ? 2 : 3), 0}}, {}};
  if (C.Classique()) f.Champs.push_back({"ALTCOF", D::DBCHAINE, 1, 0});
  f.Champs.push_back({"ALTLIC", D::DBCHAINE, 10, 0});
  f.Champs.push_back({"ALTLIL", D::DBCHAINE, 40, 0});
  f.Champs.push_back({"ALTNUM", D::DBNUM, 2, 0});
  f.Enregistrements = [&C] {
    std::vector<TEnregistrementGEP> lignes;
    TBaseXiZYV& base = C.Base;
    const std::vector<uint32_t> alternances = base.FAlternance->NumerosArticles();
    const uint32_t semainesGEP = SemainesAnnuellesGEP(base);
    const uint32_t semainesAnnee = base.FParametresAnnee ? base.FParametresAnnee->NombreSemaines() : 0;
    // The index starts at 1, which leaves out the first number of the table. An empty list or a
    // list of one gives no record.
    for (size_t i = 1; i < alternances.size(); ++i) {
      const TypeAlternance a = base.FAlternance->Get(alternances[i]);
      uint32_t n = a.Numerateur;
      // The number of weeks sent is capped at the annual weeks of GEP: 39 with a limit of 36
      // becomes 36. A limit of 0 means that none is known, and the number stays as it is.
      if (semainesGEP != 0 && semainesGEP < n) n = semainesGEP;
      TEnregistrementGEP ligne{{"ALTCOD", Texte(a.Code.VersChaine())}};
      // The search by code moves the current article of FAlternanceGEP, which the rest of the
      // program shares. The position is saved before and restored after, whether or not the code
      // is found.
      base.FAlternanceGEP->SauverCourant();
      // An alternance unknown to the GEP nomenclature is still sent, with its code and number of
      // weeks but without official code or labels.
      if (ChercherAlternanceGEPParCode(a.Code.VersChaine())) {
        const TypeAlternanceGEP g = base.FAlternanceGEP->Get(base.FAlternanceGEP->NumArticleCourant());
        ligne.push_back({"ALTCOF", Texte(g.CodeOfficiel.VersChaine())});
        ligne.push_back({"ALTLIC", Texte(g.LibelleCourt.VersChaine())});
        ligne.push_back({"ALTLIL", Texte(g.LibelleLong.VersChaine())});
        // For code "H" the nomenclature's number replaces the capped one, unless it merely equals
        // the weeks of the year. With 36 GEP weeks and a year of 39, a nomenclature value of 35 is
        // sent as 35, while 39 leaves the capped value in place.
        if (g.Code.VersChaine() == "H" && g.Numerateur != semainesAnnee && semainesGEP != 0) n = g.Numerateur;
      }
      base.FAlternanceGEP->RestaurerCourant();
      ligne.push_back({"ALTNUM", Nombre(n)});
      lignes.push_back(std::move(ligne));
    }
    return lignes;
  };
  return f;
}

// The group element of a service row: its code and its type ("G" or "D").
std::pair<std::string, std::string> ElementGroupe(TBaseXiZYV& ABase, const TypeServiceEVS& ALigne) {
  // NumeroGroupe is a number in one of four tables and means nothing without GenreGroupe. Groups
  // give "G", classes and divisions give "D"; a genre outside these four gives two empty texts.
  switch (ALigne.GenreGroupe) {
    case TypeGenreGroupe::GroupeZyV: return {NomEnvoyePourGroupe(ABase, ALigne.NumeroGroupe), "G"};
    case TypeGenreGroupe::ClasseZyV: return {NomEnvoyePourClasse(ABase, ALigne.NumeroGroupe), "D"};
    case TypeGenreGroupe::GroupeGEP: return {ABase.FRequetesVisuGroupeGEP->StrNomGroupeGEP(ALigne.NumeroGroupe), "G"};
    case TypeGenreGroupe::DivisionGEP: return {NomDivisionGEP(ABase, ALigne.NumeroGroupe), "D"};
  }
  return {};
}

// Column order is part of the layout: NUMIND stands after ELSTTY in the classic versions but last
// in the others, hence the repeated tests on classique instead of a single block.
TFichierGEP FichierMEN(const TContexteGEP& C) {
  TFichierGEP f{"Y_MEN.DBF", {}, {}};
  const bool classique = C.Classique();
  if (classique) f.Champs.push_back({"MENCMS", D::DBCHAINE, 1, 0});
  f.Champs.push_back({"MENNUM", D::DBCHAINE, 5, 0});
  f.Champs.push_back({"MATIMN", D::DBCHAINE, static_cast<uint8_t>(C.Version == V::GEP5 ? 3 : 5), 0});
  if (C.Version == V::GEP9 || C.Version == V::GEP13) f.Champs.push_back({"PRGELE", D::DBCHAINE, 1, 0});
  f.Champs.push_back({"MOCOCO", D::DBCHAINE, 2, 0});
  f.Champs.push_back({"ELSTCO", D::DBCHAINE, 8, 0});
  f.Champs.push_back({"ELSTTY", D::DBCHAINE, 1, 0});
  if (classique) {
    f.Champs.push_back({"NUMIND", D::DBCHAINE, 10, 0});
    f.Champs.push_back({"AINIGR", D::DBCHAINE, 10, 0});
    f.Champs.push_back({"DISCCO", D::DBCHAINE, 5, 0});
    if (C.Version != V::GEP5) f.Champs.push_back({"SAFFCO", D::DBCHAINE, 10, 0});
  }
  f.Champs.push_back({"MENHEN", D::DBNUM, 5, 2});
  if (classique) f.Champs.push_back({"MENPAR", D::DBCHAINE, 1, 0});
  f.Champs.push_back({"MENHAG", D::DBNUM, 5, 2});
  if (classique) {
    // GEP7 and GEP8 take MENHCO with three decimals in 6 characters, the other classic versions
    // with two in 5. A duration of 7.125 hours is kept whole only in the first case.
    const bool trois = C.Version == V::GEP7 || C.Version == V::GEP8;
    f.Champs.push_back({"MENHCO", D::DBNUM, static_cast<uint8_t>(trois ? 6 : 5), static_cast<uint8_t>(trois ? 3 : 2)});
  }
  f.Champs.push_back({"MENHPO", D::DBNUM, 5, 2});
  if (!classique) f.Champs.push_back({"NUMIND", D::DBCHAINE, 10, 0});
  if (classique) {
    f.Champs.push_back({"MENSDD", D::DBDATE, 8, 0});
    f.Champs.push_back({"MENVAL", D::DBCHAINE, 1, 0});
    f.Champs.push_back({"FSELEC", D::DBBOOL, 1, 0});
  }
  f.Enregistrements = [&C] {
    std::vector<TEnregistrementGEP> lignes;
    TBaseXiZYV& base = C.Base;
    TXiServiceEVS* services = TableServicesEVS();
    // Without a table of services the file is still written, with its columns and no record.
    if (!services) return lignes;
    for (uint32_t numero : services->NumerosArticles()) {
      const TypeServiceEVS s = services->Get(numero);
      // A service with no subject or no group has nothing to put in MATIMN or ELSTCO and is left
      // out.
      if (s.NumeroMatiere == 0 || s.NumeroGroupe == 0) continue;
      const auto [element, type] = ElementGroupe(base, s);
      // MENHPO is the weighting alone, not the weighted total: 19.5 weighted hours for 18 taught
      // give 1.5. MENNUM is built from the service's number by NumeroServicePourGEP.
      TEnregistrementGEP ligne{{"MENNUM", Texte(NumeroServicePourGEP(numero))},
                               {"MATIMN", Texte(StrCodeMatiereGEP(s.NumeroMatiere))},
                               {"PRGELE", Texte(CodeModaliteDElection(s.ModaliteDElection))},
                               {"MOCOCO", Texte(s.NumeroModalite ? StrCodeModaliteGEP(s.NumeroModalite) : "")},
                               {"ELSTCO", Texte(element)},
                               {"ELSTTY", Texte(type)},
                               {"MENHEN", Nombre(Heures(s.DureeEnseignementGroupe))},
                               {"MENHAG", Nombre(Heures(s.DureeEnseigneProfesseur))},
                               {"MENHCO", Nombre(Heures(s.DureeCoursPlaces))},
                               {"MENHPO", Nombre(Heures(s.DureeProfesseurPonderee - s.DureeEnseigneProfesseur))}};
      // The optional values are added only when the service has them; otherwise the record simply
      // does not name the column.
      if (s.NumeroProfesseur) ligne.push_back({"NUMIND", Texte(NumeroIndividu(base, s.NumeroProfesseur))});
      // A service may still hold the number of a GEP service that is gone, so zero and existence
      // are both tested before Get.
      if (s.NumeroServiceGEP && base.FServiceGEP->Existe(s.NumeroServiceGEP))
        ligne.push_back({"AINIGR", Texte(base.FServiceGEP->Get(s.NumeroServiceGEP).NumeroAgent.VersChaine())});
      if (s.NumeroDiscipline) ligne.push_back({"DISCCO", Texte(NomDisciplineGEP(base, s.NumeroDiscipline))});
      // MENPAR is set to "P" when the teacher's hours differ from the group's, as with 1 hour for
      // the teacher and 2 for the group; equal durations leave it out.
      if (!(s.DureeEnseigneProfesseur == s.DureeEnseignementGroupe)) ligne.push_back({"MENPAR", Texte("P")});
      lignes.push_back(std::move(ligne));
    }
    return lignes;
  };
  return f;
}

// PROSEC and GEP share only the file's name: each has its own columns and its own maker of
// records. The PROSEC branch returns early and does not touch AMEFNonConforme.
TFichierGEP FichierCOU(const TContexteGEP& C, bool& AMEFNonConforme) {
  TFichierGEP f{"Y_COU.DBF", {}, {}};
  if (!C.GEP()) {
    f.Champs = {{"COUJOU", D::DBCHAINE, 1, 0}, {"COUSEQ", D::DBCHAINE, 3, 0},  {"COUNBSQ", D::DBCHAINE, 2, 0},
                {"MATIMN", D::DBCHAINE, 5, 0}, {"MOCOCO", D::DBCHAINE, 2, 0},  {"ELSTCO", D::DBCHAINE, 8, 0},
                {"ELSTTY", D::DBCHAINE, 1, 0}, {"NUMIND", D::DBCHAINE, 10, 0}, {"SALCOD", D::DBCHAINE, 5, 0}};
    f.Enregistrements = [&C] { return EnregistrementsCoursPROSEC(C); };
    return f;
  }
  if (C.Classique()) f.Champs.push_back({"COUCMS", D::DBCHAINE, 1, 0});
  f.Champs.push_back({"MENNUM", D::DBCHAINE, 5, 0});
  f.Champs.push_back({"COUJOU", D::DBCHAINE, 1, 0});
  f.Champs.push_back({"COUSEQ", D::DBCHAINE, 2, 0});
  f.Champs.push_back({"ALTCOD", D::DBCHAINE, static_cast<uint8_t>(C.Classique() ? 2 : 3), 0});
  f.Champs.push_back({"ALTNUM", D::DBNUM, 2, 0});
  f.Champs.push_back({"SALCOD", D::DBCHAINE, 5, 0});
  if (C.Classique()) {
    f.Champs.push_back({"COUSED", D::DBCHAINE, 2, 0});
    f.Champs.push_back({"COUSEF", D::DBCHAINE, 2, 0});
  }
  // The flag is captured by reference and handed to the maker of records, so its value is settled
  // only once the file has been written, and the caller's variable must live until then.
  f.Enregistrements = [&C, &AMEFNonConforme] { return EnregistrementsCoursGEP(C, AMEFNonConforme); };
  return f;
}

// This file and Y_VSD are listed by FichiersTransfertGEP for GEP13 alone, so their layouts have no
// version tests.
TFichierGEP FichierPPD(const TContexteGEP& C) {
  return {"Y_PPD.DBF",
          {{"NUMIND", D::DBCHAINE, 10, 0},
           {"DIVCOD", D::DBCHAINE, 5, 0},
           {"MEFST4", D::DBCHAINE, 4, 0},
           {"DIVORD", D::DBCHAINE, 1, 0}},
          [&C] { return EnregistrementsProfsPrincipaux(C); }};
}

TFichierGEP FichierVSD(const TContexteGEP& C) {
  return {"Y_VSD.DBF",
          {{"NUMIND", D::DBCHAINE, 10, 0}, {"VSERCO", D::DBCHAINE, 3, 0}, {"VSDNBU", D::DBNUM, 6, 2}},
          [&C] { return EnregistrementsActivites(C); }};
}

}  // namespace

// This list decides both which files are written and in what order: four for PROSEC, six for GEP,
// eight for GEP13. Y_GRO must stay ahead of the files that send group names, because writing it
// may rename the groups.
std::vector<std::string> FichiersTransfertGEP(const TypeTransfertGEP& ATransfert) {
  std::vector<std::string> noms{"Y_GRO.DBF", "Y_GPD.DBF", "Y_SAL.DBF"};
  if (ATransfert.Mode == TypeModeImportExport::ExportPROSEC) {
    noms.push_back("Y_COU.DBF");
    return noms;
  }
  for (const char* n : {"Y_ALT.DBF", "Y_MEN.DBF", "Y_COU.DBF"}) noms.push_back(n);
  if (ATransfert.Version == V::GEP13)
    for (const char* n : {"Y_PPD.DBF", "Y_VSD.DBF"}) noms.push_back(n);
  return noms;
}

bool EcrireFichiersGEP(const TypeTransfertGEP& ATransfert, IVueTransfertGEP& AVue, bool& AMEFNonConforme) {
  // The context is declared outside the loop because each file's record function refers to it
  // until that file is written.
  TContexteGEP contexte{BaseXiZYVCourante(), ATransfert.Mode, ATransfert.Version};
  // The flag is cleared here since the PROSEC path never sets it, and the caller must not read a
  // value left by an earlier transfer.
  AMEFNonConforme = false;
  for (const std::string& nom : FichiersTransfertGEP(ATransfert)) {
    TFichierGEP fichier;
    // The last branch takes every name not tested before it. A file added to FichiersTransfertGEP
    // needs its own branch here, or it would be written with the content of Y_VSD.
    if (nom == "Y_GRO.DBF")
      fichier = FichierGRO(contexte, AVue.RenommerGroupes());
    else if (nom == "Y_GPD.DBF")
      fichier = FichierGPD(contexte);
    else if (nom == "Y_SAL.DBF")
      fichier = FichierSAL(contexte);
    else if (nom == "Y_ALT.DBF")
      fichier = FichierALT(contexte);
    else if (nom == "Y_MEN.DBF")
      fichier = FichierMEN(contexte);
    else if (nom == "Y_COU.DBF")
      fichier = FichierCOU(contexte, AMEFNonConforme);
    else if (nom == "Y_PPD.DBF")
      fichier = FichierPPD(contexte);
    else
      fichier = FichierVSD(contexte);
    bool echec = false;
    // The view must run the processing before it returns, since echec is read right after and the
    // function refers to local variables. The database error is caught inside, so it does not pass
    // through the view's code; other exceptions do pass through.
    AVue.Patienter("Ecriture du fichier " + nom, [&] {
      try {
        Ecrire(ATransfert.Dossier, fichier);
      } catch (const EDBError&) {
        echec = true;
      }
    });
    // The first failure ends the transfer. Files already written stay in the folder, and groups
    // already renamed keep their new names.
    if (echec) return false;
  }
  return true;
}

}  // namespace nv
