/*
 * Merges classes, groups and their components, pupils, the pupils' memberships and the priorities
 * of room groups from a source base into a destination base. Each table has a member class,
 * declared at the end with its references to other tables and its way of finding an existing
 * record. Records reach the adjusting and writing hooks with their declared references already
 * turned into destination numbers, so those hooks query the destination directly. They handle what
 * a declaration cannot express: links that depend on the merge's contexts, name clashes, calendar
 * agreement and priorities to be shifted.
 */
#include "exchange/merge/fusion_classes.h"

#include <algorithm>
#include <array>
#include <exception>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/erreur.h"
#include "core/textes_traduits.h"
#include "engine/domain/eleves_responsables.h"
#include "exchange/merge/membres_fusion.h"
#include "exchange/merge/parametre_zyv_fusion.h"
#include "model/params/requetes_ressource.h"
#include "model/params/requetes_visu_ressource.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_historiques_eleves.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_pays.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_provenance.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/shared/table_drv_salle.h"
#include "model/shared/table_drv_ville.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_relation_ressource_eleve.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_preferences_placement.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"
#include "services/shared/service_table.h"

namespace nv {

namespace {

using namespace membres_fusion;

// A reference of a record written as its two accessors.
template <class T>
TypeReferenceFusion<T> RefDesAcces(uint32_t (*ALire)(const T&), void (*AEcrire)(T&, uint32_t), const TClasse& ACible,
                                   GRF AGenre) {
  // Serves fields nested in a sub-record, which a single pointer to member cannot name. The target
  // table is fixed, so the function that would choose one for each record stays null.
  return TypeReferenceFusion<T>{ALire, AEcrire, &ACible, nullptr, AGenre};
}

// A reference to the table the record's genre of resource names.
template <class T>
TypeReferenceFusion<T> RefRessourceDuGenre() {
  // The resource number means something only together with its genre, so the target is chosen for
  // each record from GenreRessource and the fixed target stays null.
  return TypeReferenceFusion<T>{
      [](const T& a) { return a.NumeroRessource; }, [](T& a, uint32_t n) { a.NumeroRessource = n; }, nullptr,
      [](const T& a) { return TBaseXiZYV::ClasseTableDuGenreRessource(a.GenreRessource); }, GRF::Obligatoire};
}

// The three references of a birth, the town and both countries, optional.
template <class T>
void AjouterRefsNaissance(std::vector<TypeReferenceFusion<T>>& ARefs) {
  // Appends to the caller's list, so both pupil tables can place these three among their other
  // references.
  ARefs.push_back(RefDesAcces<T>([](const T& a) { return a.InfoNaissance.NumeroVilleNaissance; },
                                 [](T& a, uint32_t n) { a.InfoNaissance.NumeroVilleNaissance = n; }, Table<TXiVille>(),
                                 GRF::Optionnelle));
  ARefs.push_back(RefDesAcces<T>([](const T& a) { return a.InfoNaissance.NumeroPaysNat; },
                                 [](T& a, uint32_t n) { a.InfoNaissance.NumeroPaysNat = n; }, Table<TXiPays>(),
                                 GRF::Optionnelle));
  ARefs.push_back(RefDesAcces<T>([](const T& a) { return a.InfoNaissance.NumeroPaysNaissance; },
                                 [](T& a, uint32_t n) { a.InfoNaissance.NumeroPaysNaissance = n; }, Table<TXiPays>(),
                                 GRF::Optionnelle));
}

template <class TXi>
TypeDeclarationFusion<typename TXi::TypeArticle, TXi> EcriturePropreDe(
    std::vector<TypeReferenceFusion<typename TXi::TypeArticle>> AReferences) {
  // The counterpart of TrouverOuCreer for members that write through their own EcrirePropre:
  // references are declared, but no index.
  TypeDeclarationFusion<typename TXi::TypeArticle, TXi> d;
  d.References = std::move(AReferences);
  d.Ecriture = TypeEcritureFusion::Propre;
  return d;
}

// Classes are matched by name; this member adds the calendar, which the declaration leaves out
// because its value depends on the contexts.
class TFusionClasse : public TFusionAjustee<TXiClasse> {
 public:
  using TFusionAjustee::TFusionAjustee;

 protected:
  void TesterConformite(IPtr<IErreur>& AErreur) override {
    // The inherited test comes first, and its error is kept: the calendars are compared only when
    // it found nothing to refuse.
    TFusionAjustee::TesterConformite(AErreur);
    if (!AErreur) TesterCalendriersClasses(AErreur);
  }
  bool AjusterArticle(uint32_t, TypeClasse& AArticle, IPtr<IErreur>&) override {
    // Under cfDansPeriode the source has no calendar to translate, so its classes take the one
    // named in the options. Otherwise the number is translated in place, and a class whose
    // calendar has no counterpart is left out.
    const TypeParametreZYVFusion& options = *Fusion().ParametreZYV();
    if (options.ContextesFusion.Contient(cfDansPeriode))
      AArticle.NumeroCalendrier = options.NumeroCalendrierFusion;
    else if (!Fusion().TranslaterCle(TXiCalendrier::ClasseStatique(), AArticle.NumeroCalendrier, false))
      return false;
    // Set whatever the source record held, so each class that gets this far is written as
    // extracted.
    AArticle.EstExtraite = true;
    return true;
  }

 private:
  // Homonym classes on one calendar; the first that is not refuses the merge, the user told.
  void TesterCalendriersClasses(IPtr<IErreur>& AErreur) {
    // A conversion is not checked, nor is a source without calendar, whose classes have nothing to
    // compare. The context comes from the calendars' own test, which must therefore run before
    // this one.
    if (Parametres()->Mode() == MF_Conversion || Fusion().ParametreZYV()->ContextesFusion.Contient(cfDansPeriode))
      return;
    ListeCardinal numeros;
    TableSrc()->IndexCreation()->ListeArticles(numeros);
    for (uint32_t n : numeros.ToArray()) {
      const TypeClasse classe = TableSrc()->Get(n);
      const uint32_t homonyme = TableDest()->FIndexParNom->TrouverNumero_(&classe, 0);
      if (homonyme == 0) continue;
      // TranslaterCle writes its result into its argument, so it gets a copy and the class read
      // from the source stays as it was.
      uint32_t calendrier = classe.NumeroCalendrier;
      if (!Fusion().TranslaterCle(TXiCalendrier::ClasseStatique(), calendrier, false)) continue;
      // Both numbers now belong to the destination: if source calendar 2 translates to 5, the
      // class of the same name must also carry 5. A calendar that cannot be translated is passed
      // over rather than refused.
      if (calendrier == TableDest()->Get(homonyme).NumeroCalendrier) continue;
      const std::string message = TexteTraduit("WinFusionErreurCalendrierClasse");
      // The user sees the heading and the reason on two lines, while the error carries the reason
      // alone.
      Fusion().InformerUtilisateur(TexteTraduit("WinFusionImpossible") + "\r\n" + message, "");
      AErreur = NouvelleErreur(message);
      return;
    }
  }
};

// Two groups of the same name count as one only if they are made of the same classes and parts;
// otherwise the incoming one is renamed.
class TFusionGroupe : public TFusionAjustee<TXiGroupe> {
 public:
  using TFusionAjustee::TFusionAjustee;

 protected:
  bool AjusterArticle(uint32_t, TypeGroupe& AArticle, IPtr<IErreur>&) override {
    AArticle.EstExtrait = true;
    return true;
  }
  uint32_t EcrirePropre(uint32_t ANumeroSrc, TypeGroupe& AArticle, IPtr<IErreur>& AErreur) override {
    const uint32_t homonyme = TableDest()->FIndexParNom->TrouverNumero_(&AArticle, 0);
    // The conditions run in this order on purpose: the compositions are read only when the name is
    // taken, and the record is renamed only when they differ. If no free name is found the group
    // is given up with 0.
    if (homonyme != 0 &&
        Composition(Fusion().BaseZyvSrc(), ANumeroSrc) != Composition(Fusion().BaseZyvDest(), homonyme) &&
        !RendreNomUnique(AArticle))
      return 0;
    // With the same composition this finds the existing group. After a rename the new name is in
    // neither base, so a group is created.
    return TrouverOuCreerArticle(TableDest()->FIndexParNom, ANumeroSrc, AArticle, 0, AErreur);
  }

 private:
  // The names of a group's class parts (class, partition and part), then of its classes, each sorted.
  static std::pair<std::vector<std::string>, std::vector<std::string>> Composition(TBaseXiZYV& ABase,
                                                                                   uint32_t AGroupe) {
    // Compared by names because the two bases number their records independently.
    std::pair<std::vector<std::string>, std::vector<std::string>> c;
    const TRequetesVisuRessource* noms = ABase.FRequetesVisuRessource;
    // The full name with class and partition keeps apart two parts that share a short name in
    // different classes.
    for (uint32_t partie : ABase.FRelationGroupeComposante->NumerosPartiesDeGroupeNumero(AGroupe))
      c.first.push_back(noms->StrNomPartieDeClasse(partie, TypeChainePartieDeClasse::Partie_ClassePartitionNom));
    for (uint32_t classe : ABase.FRelationGroupeComposante->NumerosClassesDeGroupeNumero(AGroupe))
      c.second.push_back(noms->StrNomClasse(classe));
    // Sorting makes the comparison ignore the order of the links, so parts B, A in one base equal
    // A, B in the other.
    std::sort(c.first.begin(), c.first.end());
    std::sort(c.second.begin(), c.second.end());
    return c;
  }
  // A name taken in neither base: the first 13 characters of the current one, "_" and a count, 1 to 99.
  bool RendreNomUnique(TypeGroupe& AGroupe) const {
    // The source is searched too, so that a new name does not take the one of another source group
    // and get mixed up with it. The record is captured by reference, so each call tests the name
    // it holds at that moment.
    const auto pris = [&] {
      return TableDest()->FIndexParNom->TrouverNumero_(&AGroupe, 0) != 0 ||
             TableSrc()->FIndexParNom->TrouverNumero_(&AGroupe, 0) != 0;
    };
    int n = 0;
    // The count is added to the name of the previous try: 3A ANGLAIS gives 3A ANGLAIS_1, then 3A
    // ANGLAIS_1_2. A name of 13 characters or more keeps its first 13, so there only the number
    // changes.
    while (n < 100 && pris()) {
      ++n;
      AGroupe.Nom = AGroupe.Nom.VersChaine().substr(0, 13) + "_" + std::to_string(n);
    }
    // At 100 the loop ends without testing the last name, so false means that the original name
    // and the 99 that followed were all taken.
    return n < 100;
  }
};

// The component's table follows its genre.
const TClasse* ClasseDeComposante(const TypeRelationGroupeComposante& A) {
  // Any genre other than a class is taken to be a class part.
  return A.GenreComposante == TypeGenreRessource::Classe ? &TXiClasse::ClasseStatique()
                                                         : &TXiPartieDeClasse::ClasseStatique();
}

// Links that would join a group to a class or part on another calendar are left out.
class TFusionRelationGroupeComposante : public TFusionAjustee<TXiRelationGroupeComposante> {
 public:
  using TFusionAjustee::TFusionAjustee;

 protected:
  bool AjusterArticle(uint32_t, TypeRelationGroupeComposante& AArticle, IPtr<IErreur>&) override {
    // Group and component already carry destination numbers here, so both calendars are read in
    // the destination.
    const TRequetesRessource* requetes = Fusion().BaseZyvDest().FRequetesRessource;
    const uint32_t calendrier = requetes->NumeroCalendrier(TypeGenreRessource::Groupe, AArticle.NumeroGroupe);
    // A group without calendar accepts any component. A group on calendar 2 refuses a class on
    // calendar 3, and the link is not merged.
    return calendrier == 0 ||
           requetes->NumeroCalendrier(AArticle.GenreComposante, AArticle.NumeroComposante) == calendrier;
  }
};

// The links of the pupil's two years: each translated as required or optional, a failure answering
// false (AEnFusion: set to none instead, the exit regime to its empty record, and the MEF is national).
template <class T>
bool TranslaterAnnees(TCustomFusionBasesZYV& AFusion, T& AArticle, const TClasse& AMEF, bool AEnFusion) {
  for (TypeGenreAnnee genre : {TypeGenreAnnee::IA_EnCours, TypeGenreAnnee::IA_Precedente}) {
    // Held by reference, and the list below points into it, so each translation lands directly in
    // the caller's record.
    TypeInfoAnnee& annee = AArticle.InfosAnnees[genre];
    const struct {
      uint32_t* Champ;
      const TClasse* Cible;
      bool Obligatoire;
    } liens[] = {{&annee.NumeroMEF, &AMEF, false},
                 {&annee.NumeroRegimeEleve, &TXiRegimeEleve::ClasseStatique(), false},
                 {&annee.NumeroRegimeSortie, &TXiRegimeSortie::ClasseStatique(), true},
                 {&annee.NumeroStatutEleve, &TXiStatutEleve::ClasseStatique(), false}};
    // The links are handled one after the other, so when false is returned those before the
    // failure have already been changed and the record should not be used.
    for (const auto& l : liens) {
      if (AFusion.TranslaterCle(*l.Cible, *l.Champ, l.Obligatoire)) continue;
      // In the lenient case the loop goes on after a failure. The exit regime is the only required
      // link and falls back on the destination's empty record; the other three become 0.
      if (!AEnFusion) return false;
      *l.Champ = l.Obligatoire ? AFusion.BaseZyvDest().FRegimeSortie->NumeroArticleVide() : 0;
    }
  }
  return true;
}

// Pupils are matched by name, first name and date. What is adjusted here is the division, held by
// name rather than by number, and the links of the two years.
class TFusionEleve : public TFusionAjustee<TXiEleve> {
 public:
  using TFusionAjustee::TFusionAjustee;

 protected:
  bool AjusterArticle(uint32_t, TypeEleve& AArticle, IPtr<IErreur>&) override {
    if (!AArticle.NomDivisionGEP.VersChaine().empty()) {
      TypeDivisionGEP division{};
      // The index orders by this flag and then by name, so both must be set. With false the search
      // covers whole divisions, not parts of them.
      division.Partie = false;
      division.Nom = AArticle.NomDivisionGEP.VersChaine();
      const TXiDivisionGEP* divisions = Fusion().BaseZyvDest().FDivisionGEP;
      // A destination without a division table is treated like one in which the name is not found.
      if (!divisions || divisions->FIndexParPartieEtNom->TrouverNumero_(&division, 0) == 0) {
        // The same gap is handled in two ways: a conversion leaves the pupil out, while a merge
        // keeps the pupil and clears the division's name.
        if (Parametres()->Mode() == MF_Conversion) return false;
        AArticle.NomDivisionGEP = std::string();
      }
    }
    // Strict in both modes: one link of either year that cannot be translated leaves the pupil
    // out.
    return TranslaterAnnees(Fusion(), AArticle, TXiMEF::ClasseStatique(), false);
  }
};

class TFusionEleveGEP : public TFusionAjustee<TXiEleveGEP> {
 public:
  using TFusionAjustee::TFusionAjustee;

 protected:
  bool AjusterArticle(uint32_t, TypeEleveGEP& AArticle, IPtr<IErreur>&) override {
    // In a merge a link that cannot be translated is replaced and the record kept. In a conversion
    // it leaves the record out, as for the pupils above.
    return TranslaterAnnees(Fusion(), AArticle, TXiMEFGEP::ClasseStatique(), Parametres()->Mode() == MF_Fusion);
  }
};

// The same membership in the destination, else the destination's service; no second class for a pupil
// who has one there, no class part unfit for it.
class TFusionRelationRessourceEleve : public TFusionAjustee<TXiRelationRessourceEleve> {
 public:
  using TFusionAjustee::TFusionAjustee;

 protected:
  uint32_t EcrirePropre(uint32_t ANumeroSrc, TypeRelationRessourceEleve& AArticle, IPtr<IErreur>&) override {
    TypeRelationRessourceEleve trouvee{};
    const uint32_t numero =
        TrouverArticleDest(TableDest()->FIndexParGenreRessourceEtEleve, ANumeroSrc, &AArticle, &trouvee);
    if (numero != 0) return numero;
    TBaseXiZYV& dest = Fusion().BaseZyvDest();
    // These refusals concern only a pupil who already has a class in the destination. One without
    // a class goes straight to the service, and so does a membership that is neither of a class
    // nor of a class part.
    if (TableDest()->NumeroDerniereClasseDeLEleve(AArticle.NumeroEleve) != 0 &&
        (AArticle.GenreRessource == TypeGenreRessource::Classe ||
         (AArticle.GenreRessource == TypeGenreRessource::PartieDivision &&
          !ElevePeutEtreDansPartie(dest, AArticle.NumeroRessource, AArticle.NumeroEleve))))
      return 0;
    // A refusal raised by the service drops this one membership and lets the merge carry on with
    // the next.
    try {
      IPtr<IServiceRelationRessourceEleve> service =
          ServiceDeListe<IServiceRelationRessourceEleve>(dest.ListeProxies());
      if (!service) return 0;
      service->CreationRelationRessourceEleve(AArticle.NumeroEleve, AArticle.NumeroRessource, AArticle.GenreRessource,
                                              true);
    } catch (const std::exception&) {
      return 0;
    }
    // The membership the service has just made.
    const uint32_t cree = TableDest()->FIndexParGenreRessourceEtEleve->TrouverNumero_(&AArticle, 0);
    // Recorded by hand because the service created the record, not the member's own writing
    // method.
    if (cree != 0) CreerTranslationIdent(ANumeroSrc, cree);
    return cree;
  }
};

// The room groups' highest destination priority per genre of resource, read before the table's merge;
// a genre without destination priority has no map.
class TFusionPrioriteRessourceGroupeDeSalles : public TFusionAjustee<TXiPrioriteRessourceGroupeDeSalles> {
 public:
  using TFusionAjustee::TFusionAjustee;

 protected:
  void FaireAvantFusionTable(IPtr<IErreur>& AErreur) override {
    TFusionAjustee::FaireAvantFusionTable(AErreur);
    // Starts from empty maps, so nothing is left over from an earlier run of this member.
    FMapPourFusion.fill(std::nullopt);
    // A conversion keeps the source's priorities, so it needs no maximum.
    if (Parametres()->Mode() == MF_Conversion) return;
    ListeCardinal numeros;
    // The destination is read before any source record is written; read later, the maxima would
    // include priorities that this merge has just added.
    TableDest()->FIndexParGroupeEtRessource->ListeArticles(numeros);
    for (uint32_t n : numeros.ToArray()) {
      const TypePrioriteRessourceGroupeDeSalles& p = TableDest()->Get(n);
      std::optional<std::map<uint32_t, uint32_t>>& map = FMapPourFusion[static_cast<size_t>(p.GenreRessource)];
      if (!map) map.emplace();
      // A missing entry is created with 0, so the first priority of a group becomes its maximum at
      // once. Priorities 1, 3 and 2 for one group leave 3.
      uint32_t& plus = (*map)[p.NumeroGroupeDeSalles];
      plus = std::max(plus, p.PrioriteRessource);
    }
  }
  void FaireApresFusionTable(IPtr<IErreur>& AErreur) override {
    TFusionAjustee::FaireApresFusionTable(AErreur);
    // The maxima serve one merge of the table only and are released after it.
    FMapPourFusion.fill(std::nullopt);
  }
  bool AjusterArticle(uint32_t, TypePrioriteRessourceGroupeDeSalles& AArticle, IPtr<IErreur>&) override {
    // Rooms and room groups share one table, so the translated number may lead to a plain room,
    // which cannot hold priorities.
    if (!Fusion().BaseZyvDest().FSalle->EstUnGroupeDeSalles(AArticle.NumeroGroupeDeSalles)) return false;
    if (Parametres()->Mode() == MF_Conversion) return true;
    const std::optional<std::map<uint32_t, uint32_t>>& map =
        FMapPourFusion[static_cast<size_t>(AArticle.GenreRessource)];
    // Puts the source's priorities after the destination's while keeping their order: with a
    // maximum of 3, source priorities 1 and 2 become 5 and 6. In a genre that has a map, a group
    // without an entry is shifted by 1, so 1 becomes 2; without a map, 1 stays 1.
    if (map) {
      const auto entree = map->find(AArticle.NumeroGroupeDeSalles);
      AArticle.PrioriteRessource += (entree == map->end() ? 0 : entree->second) + 1;
    }
    return true;
  }

 private:
  // Indexed by genre, then by destination room group. The optional tells a genre without any
  // priority, which shifts nothing, from a map that merely lacks the group.
  std::array<std::optional<std::map<uint32_t, uint32_t>>, NombreGenresRessource> FMapPourFusion;
};

}  // namespace

void DeclarerFusionClasses(TCustomFusionBasesZYV& F) {
  using TC = TypeClasse;
  // The calendar is not among these references because AjusterArticle sets it. The modes include
  // the conformity pass, without which the comparison of calendars would not run.
  DeclarerMembre<TFusionClasse, TXiClasse>(
      F,
      TrouverOuCreer<TXiClasse>(NV_INDEX_FUSION(Classe, Nom),
                                {Ref<&TC::NumeroNiveau>(Table<TXiNiveau>(), GRF::Optionnelle),
                                 Ref<&TC::NumeroProfPrincipal>(Table<TXiProfesseur>(), GRF::Obligatoire),
                                 Ref<&TC::NumeroProfPrincipal2>(Table<TXiProfesseur>(), GRF::Obligatoire),
                                 Ref<&TC::NumeroEtablissement>(Table<TXiEtablissementBase>(), GRF::Obligatoire),
                                 Ref<&TC::NumeroContraintes>(Table<TXiContraintesClasse>(), GRF::Obligatoire),
                                 Ref<&TC::NumeroDivisionGEP>(Table<TXiDivisionGEP>(), GRF::Effacee)}),
      TypeModesFusion{MF_TestConformite, MF_Fusion, MF_Conversion});
  using TG = TypeGroupe;
  // No index is declared, since EcrirePropre has to compare the compositions before it searches by
  // name.
  DeclarerMembre<TFusionGroupe, TXiGroupe>(
      F, EcriturePropreDe<TXiGroupe>({Ref<&TG::NumeroNiveau>(Table<TXiNiveau>(), GRF::Optionnelle),
                                      Ref<&TG::NumeroGroupeGEP>(Table<TXiGroupeGEP>(), GRF::Effacee),
                                      Ref<&TG::NumeroContrat>(Table<TXiContrat>(), GRF::Optionnelle)}));
  using TR = TypeRelationGroupeComposante;
  // The component's target is chosen by a function because the same field holds either a class or
  // a class part.
  DeclarerMembre<TFusionRelationGroupeComposante, TXiRelationGroupeComposante>(
      F, TrouverOuCreer<TXiRelationGroupeComposante>(
             NV_INDEX_FUSION(RelationGroupeComposante, GroupeEtComposante),
             {Ref<&TR::NumeroGroupe>(Table<TXiGroupe>(), GRF::Obligatoire),
              TypeReferenceFusion<TR>{[](const TR& a) { return a.NumeroComposante; },
                                      [](TR& a, uint32_t n) { a.NumeroComposante = n; }, nullptr, &ClasseDeComposante,
                                      GRF::Obligatoire}}));
  {
    using TE = TypeEleve;
    // The links of the two school years do not appear here: they sit in an array by year and are
    // translated by TranslaterAnnees.
    std::vector<TypeReferenceFusion<TE>> refs;
    AjouterRefsNaissance(refs);
    refs.push_back(Ref<&TE::NumeroCoordonnees>(Table<TXiCoordonnees>(), GRF::Optionnelle));
    refs.push_back(Ref<&TE::NumeroProvenance>(Table<TXiProvenance>(), GRF::Optionnelle));
    refs.push_back(Ref<&TE::NumeroMotifDeSortie>(Table<TXiMotifDeSortie>(), GRF::Optionnelle));
    refs.push_back(Ref<&TE::NumeroDefautEtablissement>(Table<TXiEtablissementBase>(), GRF::Optionnelle));
    refs.push_back(Ref<&TE::NumeroEleveGEP>(Table<TXiEleveGEP>(), GRF::Effacee));
    DeclarerMembre<TFusionEleve, TXiEleve>(F, TrouverOuCreer<TXiEleve>(NV_INDEX_FUSION(Eleve, NomPrenomEtDate), refs));
  }
  {
    using TE = TypeEleveGEP;
    // The same holds for this table, whose birth references come from the same helper as the
    // pupils'.
    std::vector<TypeReferenceFusion<TE>> refs;
    refs.push_back(Ref<&TE::NumeroResponsablesEleveGEP>(Table<TXiResponsablesEleveGEP>(), GRF::Optionnelle));
    AjouterRefsNaissance(refs);
    refs.push_back(Ref<&TE::NumeroVille>(Table<TXiVille>(), GRF::Optionnelle));
    refs.push_back(Ref<&TE::NumeroProvenance>(Table<TXiProvenance>(), GRF::Optionnelle));
    refs.push_back(Ref<&TE::NumeroMotifDeSortie>(Table<TXiMotifDeSortie>(), GRF::Optionnelle));
    refs.push_back(Ref<&TE::NumeroPays>(Table<TXiPays>(), GRF::Optionnelle));
    refs.push_back(Ref<&TE::NumeroDivision>(Table<TXiDivisionGEP>(), GRF::Effacee));
    DeclarerMembre<TFusionEleveGEP, TXiEleveGEP>(
        F, TrouverOuCreer<TXiEleveGEP>(NV_INDEX_FUSION(EleveGEP, NomPrenomEtDate), refs));
  }
  using TM = TypeRelationRessourceEleve;
  // Both references are required, since EcrirePropre passes the translated pupil and resource
  // straight to the destination's service.
  DeclarerMembre<TFusionRelationRessourceEleve, TXiRelationRessourceEleve>(
      F, EcriturePropreDe<TXiRelationRessourceEleve>(
             {RefRessourceDuGenre<TM>(), Ref<&TM::NumeroEleve>(Table<TXiEleve>(), GRF::Obligatoire)}));
  using TP = TypePrioriteRessourceGroupeDeSalles;
  // The room group is looked up in the table of rooms, hence the check in AjusterArticle that the
  // record found is a group.
  DeclarerMembre<TFusionPrioriteRessourceGroupeDeSalles, TXiPrioriteRessourceGroupeDeSalles>(
      F, TrouverOuCreer<TXiPrioriteRessourceGroupeDeSalles>(
             NV_INDEX_FUSION(PrioriteRessourceGroupeDeSalles, GroupeEtRessource),
             {Ref<&TP::NumeroGroupeDeSalles>(Table<TXiSalle>(), GRF::Obligatoire), RefRessourceDuGenre<TP>()}));
}

}  // namespace nv
