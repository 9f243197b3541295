/*
 * Tells the merge of two bases how the records of the shared tables (teachers, rooms, logins,
 * guardians, sites and so on) pass from the source into the destination.
 * DeclarerFusionTablesPartagees registers the declarations on the merge object: the index that
 * recognises an equal record, the fields that refer to other tables, the modes concerned. No
 * record moves at that point. Tables that need more have a class here: AjusterArticle changes or
 * refuses a record whose references already hold destination numbers, then EcrirePropre, where
 * declared, finds or creates it. Room links also use a map of priorities kept in ParametreLocal
 * between the steps of their pass.
 */
#include "exchange/merge/fusion_tables_partagees.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "core/aleatoire.h"
#include "engine/domain/multi_bases.h"
#include "engine/domain/outil_duree.h"
#include "engine/domain/salles.h"
#include "exchange/merge/fusion_bases_zyv.h"
#include "exchange/merge/fusion_calendriers.h"
#include "exchange/merge/fusion_declaree.h"
#include "exchange/merge/membres_fusion.h"
#include "exchange/merge/parametre_zyv_fusion.h"
#include "kernel/net_base.h"
#include "model/params/parametres_grille.h"
#include "model/params/requetes_authentifiant.h"
#include "model/params/requetes_personne.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_autorisation_professeur.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_departement.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_discipline_gep.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_etiquette_cours.h"
#include "model/shared/table_drv_fonction_prof.h"
#include "model/shared/table_drv_genre_etablissement.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_historiques_eleves.h"
#include "model/shared/table_drv_inspecteur_pedagogique.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_meta_matiere.h"
#include "model/shared/table_drv_modalites_professeur.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_pays.h"
#include "model/shared/table_drv_personnel.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/shared/table_drv_profession.h"
#include "model/shared/table_drv_provenance.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/shared/table_drv_relation_matiere_matiere_gep.h"
#include "model/shared/table_drv_relation_profession_situation.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/shared/table_drv_responsable.h"
#include "model/shared/table_drv_salle.h"
#include "model/shared/table_drv_salle_gep.h"
#include "model/shared/table_drv_site.h"
#include "model/shared/table_drv_situation.h"
#include "model/shared/table_drv_trajet_site.h"
#include "model/shared/table_drv_ville.h"
#include "model/shared/table_drv_zone.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_disponibilite.h"

namespace nv {

namespace {

using namespace membres_fusion;

// Extracted once merged (a subject, a teacher).
template <class TXi, auto AChampExtrait>
class TFusionExtraite : public TFusionAjustee<TXi> {
 public:
  using TFusionAjustee<TXi>::TFusionAjustee;

 protected:
  // The flag is a pointer to member given as a template argument, so the same body serves
  // EstExtraite of a subject and EstExtrait of a teacher. The source's value is overwritten
  // whatever it was, and the answer true lets the record go on to be written.
  bool AjusterArticle(uint32_t, typename TXi::TypeArticle& AArticle, IPtr<IErreur>&) override {
    AArticle.*AChampExtrait = true;
    return true;
  }
};

// The places of a day counted in the destination's, capped by it; 0 (no constraint) stays 0.
template <class TXi>
class TFusionContraintes : public TFusionAjustee<TXi> {
 public:
  using TFusionAjustee<TXi>::TFusionAjustee;

 protected:
  // A count of places has no meaning outside its own grid: 4 places of one hour are 8 places of
  // half an hour. Such counts are converted from the source's rank to the destination's and then
  // capped, while counts of days are capped without conversion. Both bases must still be open in
  // their ranks when this runs.
  bool AjusterArticle(uint32_t, typename TXi::TypeArticle& A, IPtr<IErreur>&) override {
    const TParametresGrille& d = this->Fusion().GrilleDest();
    const uint32_t rangSrc = this->Fusion().NetBaseSrc()->GetRangBase();
    const uint32_t rangDest = this->Fusion().NetBaseDest()->GetRangBase();
    auto conv = [&](uint32_t n) { return ConvertirNombrePlacesEntreBases(n, rangSrc, rangDest); };
    const TypeDemiPension& dp = d.DemiPension();
    // The day is cut in two at the middle of the demi-pension period, in whole places: a period
    // from 8 to 11 gives (8 + 11) / 2 = 9, so the morning has 9 places.
    const uint32_t midi = (dp.FDebutDemiPension + dp.FFinDemiPension) / 2;
    // Converts a half-day maximum and caps it by the length of the half-day or by the day's
    // maximum, whichever is lower. With a cut at 9 and a day's maximum of 6, a morning converted
    // to 8 becomes min(8, 6) = 6. A day's maximum of 0 sets no limit and is passed over, otherwise
    // it would bring the half-days down to 0.
    auto demiJournee = [&](uint32_t AValeur, uint32_t ALimite) {
      if (AValeur == 0) return 0u;
      uint32_t limite = ALimite;
      if (A.MaxHeuresParJour != 0 && A.MaxHeuresParJour <= limite) limite = A.MaxHeuresParJour;
      return std::min(conv(AValeur), limite);
    };
    // This comes before the half-days because demiJournee reads the day's maximum as a limit and
    // needs it in destination places. Left in source places, a maximum of 4 one-hour places would
    // hold a long morning to 4 half-hour places instead of 8.
    if (A.MaxHeuresParJour != 0) A.MaxHeuresParJour = std::min(conv(A.MaxHeuresParJour), d.PlacesParJour());
    A.MaxHeuresMatin = demiJournee(A.MaxHeuresMatin, midi);
    // The afternoon has the places left after the cut: 11 for a day of 20 cut at 9. The values are
    // unsigned, so the comparison must guard the subtraction, which would otherwise wrap to a huge
    // limit.
    A.MaxHeuresApresMidi = demiJournee(A.MaxHeuresApresMidi, d.PlacesParJour() > midi ? d.PlacesParJour() - midi : 0);
    // The cap for the shortened hours leaves at least one place in the day: 19 for a day of 20
    // places. The test keeps a day without places from wrapping below 0.
    const uint32_t moins1 = d.PlacesParJour() > 0 ? d.PlacesParJour() - 1 : 0;
    // A day is a day in both grids, so this count is just capped: 6 guaranteed days become 5 when
    // the destination's week has 5.
    A.JoursEcourtesAuPlusTotGarantis = std::min(A.JoursEcourtesAuPlusTotGarantis, d.JoursParSemaine());
    // Zero stays out of the conversion and is kept as it is. Above zero, a value converted to 24
    // in a day of 20 places becomes 19.
    if (A.NombreHeuresEcourteesAuPlusTot != 0)
      A.NombreHeuresEcourteesAuPlusTot = std::min(conv(A.NombreHeuresEcourteesAuPlusTot), moins1);
    A.JoursEcourtesAuPlusTardGarantis = std::min(A.JoursEcourtesAuPlusTardGarantis, d.JoursParSemaine());
    if (A.NombreHeuresEcourteesAuPlusTard != 0)
      A.NombreHeuresEcourteesAuPlusTard = std::min(conv(A.NombreHeuresEcourteesAuPlusTard), moins1);
    return true;
  }
};

// A travel time above zero rounded to the destination's place length.
class TFusionTrajetSite : public TFusionAjustee<TXiTrajetSite> {
 public:
  using TFusionAjustee::TFusionAjustee;

 protected:
  bool AjusterArticle(uint32_t, TypeTrajetSite& AArticle, IPtr<IErreur>&) override {
    // Durations are real numbers, hence the comparison through ComparerReel. A zero or negative
    // travel time is not rounded, and its record is still written. The rounding step is the
    // destination's place length, so the result suits the grid that the record joins.
    if (TypeDuree::ComparerReel(AArticle.DureeTrajet, 0.0) > 0)
      AArticle.DureeTrajet = TOutilDuree::DureeArrondieSelonPasHoraire(
          AArticle.DureeTrajet, Fusion().GrilleDest().DureePlace(),
          TypeArrondisSelonPasHoraire{TypeArrondiSelonPasHoraire::asph_Defaut,
                                      TypeArrondiSelonPasHoraire::asph_ExcesSiInferieurPasHoraire});
    return true;
  }
};

// The predefined first, then once more by reason: that second number, when any, is the translation.
class TFusionEtiquetteCours : public TFusionAjustee<TXiEtiquetteCours> {
 public:
  using TFusionAjustee::TFusionAjustee;

 protected:
  // Writes the label itself instead of leaving it to a single declared index, because a predefined
  // label and a user's label are not recognised in the same way.
  uint32_t EcrirePropre(uint32_t ANumeroSrc, TypeEtiquetteCours& AArticle, IPtr<IErreur>& AErreur) override {
    TXiEtiquetteCours& dest = *TableDest();
    // A predefined label is looked for through the index of predefined origins and the one by
    // reason together; another label has its reason as sole identity.
    uint32_t numero =
        EstPredefini(AArticle)
            ? TrouverOuCreerArticleMultiIndex({dest.FIndexParOrigineCreationSaufUtilisateur, dest.FIndexParRaison},
                                              {1, 0}, ANumeroSrc, AArticle, AErreur)
            : TrouverOuCreerArticle(dest.FIndexParRaison, ANumeroSrc, AArticle, 0, AErreur);
    // The answer of this second call wins when it is not 0; a 0 keeps the number found or created
    // above. The order matters, since a label reached through its predefined origin may give way
    // here to the one that bears the same reason.
    if (const uint32_t second = TrouverOuCreerArticle(dest.FIndexParRaison, ANumeroSrc, AArticle, 0, AErreur))
      numero = second;
    return numero;
  }
};

// Created in a conversion only; a refusal is dropped.
class TFusionConstanteGEP : public TFusionAjustee<TXiConstanteGEP> {
 public:
  using TFusionAjustee::TFusionAjustee;

 protected:
  // Skips any search: the constant is put straight into the destination. The number starts at 0,
  // which is what the caller receives if the creation gives none.
  uint32_t EcrirePropre(uint32_t ANumeroSrc, TypeConstanteGEP& AArticle, IPtr<IErreur>& AErreur) override {
    uint32_t numero = 0;
    CreerArticleDest(ANumeroSrc, &AArticle, numero, AErreur);
    // Clearing the error lets the pass go on with the next constant when the destination refuses
    // this one. Without it, one refused constant would be reported as a failure of the table.
    AErreur = nullptr;
    return numero;
  }
};

// Every source login becomes a destination login: one whose login, connection and credential the
// destination already uses takes a fresh login from the destination's rules for its owner in the source
// (a guardian's always of the program's own credential); pupils', trainees' and ownerless ones are left
// out. Neither a login nor a password goes to any trace.
class TFusionAuthentifiant : public TFusionAjustee<TXiAuthentifiant> {
 public:
  using TFusionAjustee::TFusionAjustee;

 protected:
  // Each login searched and inserted into the destination's login indexes is compared with many: its
  // text and theirs are unscrambled once for the pass, and wiped at its end.
  void FusionnerTable(IPtr<IErreur>& AErreur) override {
    // A local object, so its lifetime covers the whole pass and ends on an exception as well as on
    // a normal return. It has to be declared before the call below, which does the searches and
    // insertions.
    TRetenueTextesCryptes retenue;
    TFusionAjustee::FusionnerTable(AErreur);
  }
  // A login still free in the destination is created unchanged. The search key is read from the
  // record itself (login, connection and credential), so these fields must be filled before the
  // call. Returning 0 leaves the record out, with AErreur telling whether that is a failure or a
  // plain omission.
  uint32_t EcrirePropre(uint32_t ANumeroSrc, TypeAuthentifiant& AArticle, IPtr<IErreur>& AErreur) override {
    uint32_t numero = 0;
    if (TableDest()->FIndexParLoginGenreConnexionEtGenreAuth->TrouverNumero_(&AArticle, 0) != 0 &&
        !NouveauLogin(ANumeroSrc, AArticle, AErreur))
      return 0;
    CreerArticleDest(ANumeroSrc, &AArticle, numero, AErreur);
    return numero;
  }

 private:
  // False when the record is left out (AErreur set when its owner could not be read).
  bool NouveauLogin(uint32_t ANumeroSrc, TypeAuthentifiant& AArticle, IPtr<IErreur>& AErreur) {
    // Two bases take part: the owner is looked up in the source, because ANumeroSrc is a source
    // number, while the login is formed by the destination's rules, where it will have to live.
    // Exchanging the two would look for the owner under a number that belongs to another base.
    TBaseXiZYV& src = Fusion().BaseZyvSrc();
    TRequetesAuthentifiant* regles = Fusion().BaseZyvDest().FRequetesAuthentifiant;
    TRequetesAuthentifiant* proprietaires = src.FRequetesAuthentifiant;
    // Without the query object of either base no login can be formed; the record is left out and
    // no error is raised.
    if (!regles || !proprietaires) return false;
    uint32_t proprietaire = 0;
    // For an owner that was found but whose record cannot be read. This raises an error, unlike
    // the plain false answers in this method, which leave the login out silently.
    auto echec = [&] {
      AErreur = NouvelleErreur(MsgEchecCreation);
      return false;
    };
    // The kind of connection decides in which table the owner is looked for, and so which rule
    // forms the login. Only AArticle.Login is rewritten; the other fields of the record are
    // created as they came.
    switch (AArticle.GenreConnexion) {
      case TypeGenreConnexion::GConnex_PersonnelProfs: {
        bool professeur = false;
        // Teachers and staff share one kind of connection, so the search also tells which of the
        // two tables the number found belongs to. A login that nobody refers to stops here,
        // without an error.
        if (!proprietaires->TrouverProfOuPersonnelDAuthentifiant(ANumeroSrc, proprietaire, professeur)) return false;
        if (professeur) {
          const TArticleXi<TypeProfesseur>* p = src.FProfesseur->GetArticle(proprietaire);
          if (!p) return echec();
          AArticle.Login = regles->LoginInitialDeGenreProfesseur(p->FContenu.Nom, p->FContenu.Prenom,
                                                                 AArticle.GenreAuthentifiant, 0);
        } else {
          const TArticleXi<TypePersonnel>* p = src.FPersonnel->GetArticle(proprietaire);
          if (!p) return echec();
          AArticle.Login =
              regles->LoginInitialDeGenrePersonnel(p->FContenu.Nom, p->FContenu.Prenom, AArticle.GenreAuthentifiant);
        }
        return true;
      }
      case TypeGenreConnexion::GConnex_Resp: {
        if (!proprietaires->TrouverResponsableDAuthentifiant(ANumeroSrc, proprietaire)) return false;
        const TArticleXi<TypeResponsable>* r = src.FResponsable->GetArticle(proprietaire);
        if (!r) return echec();
        // The credential kind given to the rule is fixed here instead of being read from the
        // record as in the other cases. The record's own GenreAuthentifiant is not changed by
        // this.
        AArticle.Login = regles->LoginInitialDeGenreResponsable(r->FContenu.Nom, r->FContenu.Prenoms,
                                                                TypeGenreAuthentifiant::GAut_Dravon);
        return true;
      }
      case TypeGenreConnexion::GConnex_Academie: {
        if (!proprietaires->TrouverInspecteurDAuthentifiant(ANumeroSrc, proprietaire)) return false;
        const TArticleXi<TypeInspecteurPedagogique>* i = src.FInspecteurPedagogique->GetArticle(proprietaire);
        if (!i) return echec();
        AArticle.Login =
            regles->LoginInitialDeGenreInspecteur(i->FContenu.Nom, i->FContenu.Prenom, AArticle.GenreAuthentifiant);
        return true;
      }
      // Any other kind of connection has no rule here: when its login is already taken, it is left
      // out without an error.
      default: return false;
    }
  }
};

// A guardian equal on name, first names and title to a destination one with the same first address
// line is that one; otherwise created.
class TFusionResponsable : public TFusionAjustee<TXiResponsable> {
 public:
  using TFusionAjustee::TFusionAjustee;

 protected:
  // Runs before EcrirePropre for the same guardian and leaves it the address. The address has to
  // be read from the source here, under the source number, as the record itself holds only a
  // reference to its coordinates. Without the query object the address is empty.
  bool AjusterArticle(uint32_t ANumeroSrc, TypeResponsable&, IPtr<IErreur>&) override {
    const TRequetesPersonne* personnes = Fusion().BaseZyvSrc().FRequetesPersonne;
    FAdresse1 = personnes ? personnes->InfosAdresseResponsable(ANumeroSrc).Adresse1 : std::string();
    return true;
  }
  // The civility compared is already the destination's number, as the references have been
  // translated; a source number would compare unrelated titles. Two guardians of the same name,
  // first names and title but with different first address lines therefore remain two records.
  uint32_t EcrirePropre(uint32_t ANumeroSrc, TypeResponsable& AArticle, IPtr<IErreur>& AErreur) override {
    const TRequetesPersonne* personnes = Fusion().BaseZyvDest().FRequetesPersonne;
    if (const uint32_t trouve = personnes ? personnes->NumeroResponsableDeNomEtPrenomsAdresse(
                                                AArticle.Nom, AArticle.Prenoms, FAdresse1, AArticle.NumeroCivilite)
                                          : 0) {
      // Records that the source guardian is now this destination one, so that records referring to
      // it can be pointed to the right number. The guardian found is not rewritten with the
      // source's fields.
      CreerTranslationIdent(ANumeroSrc, trouve);
      return trouve;
    }
    uint32_t numero = 0;
    CreerArticleDest(ANumeroSrc, &AArticle, numero, AErreur);
    return numero;
  }

 private:
  // First address line of the guardian being merged, set by AjusterArticle and read by
  // EcrirePropre. It is valid for one record at a time and is replaced at the next.
  std::string FAdresse1;
};

// A room link is kept when the group is a room group of the destination that the room may join there,
// its priority after the destination's members of the group; otherwise the room takes the availability
// patterns of its outermost group in the source and the run notes the failure.
class TFusionRelationSalles : public TFusionAjustee<TXiRelationSalles> {
 public:
  using TFusionAjustee::TFusionAjustee;
  using TPriorites = std::map<uint32_t, uint32_t>;

 protected:
  // Takes the highest priority of each destination group before any source link is added. Computed
  // during the pass, it would also count the links just merged and push the following ones further
  // and further back.
  void FaireAvantFusionTable(IPtr<IErreur>& AErreur) override {
    TFusionAjustee::FaireAvantFusionTable(AErreur);
    // On an error no map is built and ParametreLocal is left untouched.
    if (AErreur) return;
    // Owned through the untyped ParametreLocal from the end of this method until
    // FaireApresFusionTable deletes it. The slot is shared by the whole run, so it must not be
    // used for anything else during this pass.
    auto* priorites = new TPriorites;
    ListeCardinal numeros;
    TableDest()->FIndexParGroupeEtSalle->ListeArticles(numeros);
    for (uint32_t n : numeros) {
      const TypeRelationSalles lien = TableDest()->Get(n);
      // Links without a priority create no entry. A group whose links have priorities 0, 2 and 5
      // is entered with 5; a group with nothing but zeros stays absent, and its new links keep
      // their own priorities.
      if (lien.PrioriteSalle > 0)
        (*priorites)[lien.NumeroGroupe] = std::max((*priorites)[lien.NumeroGroupe], lien.PrioriteSalle);
    }
    Fusion().ParametreZYV()->ParametreLocal = priorites;
  }
  // There is no early return after the inherited step, so the map is freed even when that step
  // reports an error.
  void FaireApresFusionTable(IPtr<IErreur>& AErreur) override {
    TFusionAjustee::FaireApresFusionTable(AErreur);
    TypeParametreZYVFusion* options = Fusion().ParametreZYV();
    // The pointer is untyped, so it must be cast back to the very type created in
    // FaireAvantFusionTable before it is deleted. The slot is then set to nil, so that no later
    // table finds a freed map in it.
    delete static_cast<TPriorites*>(options->ParametreLocal);
    options->ParametreLocal = nullptr;
  }
  // AArticle already holds destination numbers for the group and the room, while ANumeroSrc still
  // names the link in the source. Both are needed: the first to test and write the link, the
  // second to go back to the source when the link is refused.
  bool AjusterArticle(uint32_t ANumeroSrc, TypeRelationSalles& AArticle, IPtr<IErreur>&) override {
    TBaseXiZYV& dest = Fusion().BaseZyvDest();
    // The first test comes before the second because a source group may have been matched by name
    // with an ordinary room of the destination, which cannot receive members.
    if (dest.FSalle->EstUnGroupeDeSalles(AArticle.NumeroGroupe) &&
        SalleAjoutableAuGroupeDeSalles(AArticle.NumeroGroupe, AArticle.NumeroSalle)) {
      // The map built by FaireAvantFusionTable must be present, as it is used without a test.
      const auto* priorites = static_cast<const TPriorites*>(Fusion().ParametreZYV()->ParametreLocal);
      // The shift is the same for all links of a group, so the source's order is kept behind the
      // destination's members: with a highest priority of 5, source priorities 0, 1 and 2 become
      // 6, 7 and 8.
      if (const auto m = priorites->find(AArticle.NumeroGroupe); m != priorites->end())
        AArticle.PrioriteSalle += m->second + 1;
      return true;
    }
    TypeParametreZYVFusion& options = *Fusion().ParametreZYV();
    // Tells the rest of the run that at least one link was not kept; it is raised here and never
    // lowered by this class.
    options.ResultatsFusion.FusionRelationSallesEnErreur = true;
    TBaseXiZYV& src = Fusion().BaseZyvSrc();
    // The room is read again from the source link, because AArticle.NumeroSalle now belongs to the
    // destination and would designate another room in the source.
    const uint32_t racine = src.FRelationSalles->NumeroGroupeDeSallesRacine(TableSrc()->Get(ANumeroSrc).NumeroSalle);
    // The availabilities are read from the outermost group in the source and applied to the room
    // in the destination, so that the room does not lose what it owed to the group it can no
    // longer join.
    for (uint32_t n : src.FDisponibilite->NumerosArticlesDArticleNumeroEtGenre(racine, TypeGenreArticleDispo::GA_Salle))
      Fusion().TtFusionDisponibilite(AArticle.NumeroSalle, TypeGenreArticleDispo::GA_Salle, src.FDisponibilite->Get(n));
    // The link is not written; what had to be kept of it has just been carried over to the room.
    return false;
  }
};

}  // namespace

// The tables in the order of their names, in three runs.
static void DeclarerTablesDeAHEAInspecteur(TCustomFusionBasesZYV& F) {
  // The usual form of a declaration: the index named is the identity of a record. A source record
  // equal on that index to a destination one is taken as the same; otherwise it is created.
  Declarer<TXiAHE>(F, TrouverOuCreer<TXiAHE>(NV_INDEX_FUSION(AHE, CodeEtLibelle)));
  Declarer<TXiAlternanceGEP>(F, TrouverOuCreer<TXiAlternanceGEP>(NV_INDEX_FUSION(AlternanceGEP, Code)));
  {
    // No index is given, since a login already present must be renewed and not reused: two people
    // with the same login must not end up sharing one record. TFusionAuthentifiant writes the
    // records itself.
    TypeDeclarationFusion<TypeAuthentifiant, TXiAuthentifiant> d;
    d.Ecriture = TypeEcritureFusion::Propre;
    DeclarerMembre<TFusionAuthentifiant, TXiAuthentifiant>(F, std::move(d));
  }
  Declarer<TXiAutorisationProfesseur>(
      F, PredefiniPuis<TXiAutorisationProfesseur>(NV_INDEX_FUSION(AutorisationProfesseur, Libelle)));
  Declarer<TXiCivilite>(F, PredefiniPuis<TXiCivilite>(NV_INDEX_FUSION(Civilite, Nom)));
  // A reference names a field and the table it points to, whose translated numbers it takes. The
  // table need not be declared first: the levels come in the second run.
  Declarer<TXiClassePrev>(
      F, TrouverOuCreer<TXiClassePrev>(NV_INDEX_FUSION(ClassePrev, Nom),
                                       {Ref<&TypeClassePrev::NumeroNiveau>(Table<TXiNiveau>(), GRF::Optionnelle)}));
  // The mode is restricted to conversion, so an ordinary merge leaves the destination's constants
  // as they are.
  DeclarerMembre<TFusionConstanteGEP, TXiConstanteGEP>(
      F,
      [] {
        TypeDeclarationFusion<TypeConstanteGEP, TXiConstanteGEP> d;
        d.Ecriture = TypeEcritureFusion::Propre;
        return d;
      }(),
      TypeModesFusion{MF_Conversion});
  // Constraints have no key of their own to be recognised by, so a source record gives a new
  // destination record, which its owner then refers to. The same holds for the teachers'
  // constraints below.
  DeclarerMembre<TFusionContraintes<TXiContraintesClasse>, TXiContraintesClasse>(F,
                                                                                 CreerToujours<TXiContraintesClasse>());
  DeclarerMembre<TFusionContraintes<TXiContraintesProfesseur>, TXiContraintesProfesseur>(
      F, CreerToujours<TXiContraintesProfesseur>());
  Declarer<TXiContrat>(F, TrouverOuCreer<TXiContrat>(NV_INDEX_FUSION(Contrat, Code)));
  // Coordinates are created without a search, so two people with the same address do not come to
  // share a record, where changing one would change the other.
  Declarer<TXiCoordonnees>(F, CreerToujours<TXiCoordonnees>(
                                  {Ref<&TypeCoordonnees::NumeroPays>(Table<TXiPays>(), GRF::Optionnelle),
                                   Ref<&TypeCoordonnees::NumeroDepartement>(Table<TXiDepartement>(), GRF::Optionnelle),
                                   Ref<&TypeCoordonnees::NumeroVille>(Table<TXiVille>(), GRF::Optionnelle)}));
  Declarer<TXiDepartement>(F, TrouverOuCreer<TXiDepartement>(NV_INDEX_FUSION(Departement, Code)));
  Declarer<TXiDiscipline>(F, TrouverOuCreer<TXiDiscipline>(
                                 NV_INDEX_FUSION(Discipline, Nom),
                                 {Ref<&TypeDiscipline::NumeroDisciplineGEP>(Table<TXiDisciplineGEP>(), GRF::Effacee)}));
  Declarer<TXiDisciplineGEP>(F, TrouverOuCreer<TXiDisciplineGEP>(NV_INDEX_FUSION(DisciplineGEP, Nom)));
  // The key includes the establishment, which is itself a reference. It must hold the
  // destination's number before the search: if establishment 3 of the source is 7 in the
  // destination, searching with 3 would find a class of another establishment, or none.
  Declarer<TXiDivisionGEP>(
      F, TrouverOuCreer<TXiDivisionGEP>(
             NV_INDEX_FUSION(DivisionGEP, EtablissementBasePartieEtNom),
             {Ref<&TypeDivisionGEP::NumeroEtablissementBase>(Table<TXiEtablissementBase>(), GRF::Obligatoire),
              Ref<&TypeDivisionGEP::NumeroContrat>(Table<TXiContrat>(), GRF::Obligatoire),
              Ref<&TypeDivisionGEP::NumeroProfPrincipal>(Table<TXiProfesseurGEP>(), GRF::Effacee)}));
  // Establishments are recognised by their RNE number and not by name, so two spellings of the
  // same establishment give one record.
  Declarer<TXiEtablissement>(
      F, TrouverOuCreer<TXiEtablissement>(
             NV_INDEX_FUSION(Etablissement, NumeroRNE),
             {Ref<&TypeEtablissement::NumeroCoordonnees>(Table<TXiCoordonnees>(), GRF::Optionnelle),
              Ref<&TypeEtablissement::NumeroGenreEtablissement>(Table<TXiGenreEtablissement>(), GRF::Optionnelle),
              Ref<&TypeEtablissement::NumeroZone>(Table<TXiZone>(), GRF::Optionnelle)}));
  DeclarerMembre<TFusionEtiquetteCours, TXiEtiquetteCours>(F, [] {
    TypeDeclarationFusion<TypeEtiquetteCours, TXiEtiquetteCours> d;
    d.Ecriture = TypeEcritureFusion::Propre;
    return d;
  }());
  Declarer<TXiFonctionProf>(F, PredefiniPuis<TXiFonctionProf>(NV_INDEX_FUSION(FonctionProf, Libelle)));
  Declarer<TXiGenreEtablissement>(F,
                                  PredefiniPuis<TXiGenreEtablissement>(NV_INDEX_FUSION(GenreEtablissement, Libelle)));
  Declarer<TXiGrade>(F, PredefiniPuis<TXiGrade>(NV_INDEX_FUSION(Grade, Libelle)));
  Declarer<TXiGroupeGEP>(
      F, TrouverOuCreer<TXiGroupeGEP>(
             NV_INDEX_FUSION(GroupeGEP, EtablissementBaseEtNom),
             {Ref<&TypeGroupeGEP::NumeroEtablissementBase>(Table<TXiEtablissementBase>(), GRF::Obligatoire),
              Ref<&TypeGroupeGEP::NumeroContrat>(Table<TXiContrat>(), GRF::Obligatoire)}));
  // Two fields refer to the login table, each with its own requirement, and so each has its own
  // reference. A field missing from such a list would keep a source number, which designates
  // another record in the destination.
  Declarer<TXiInspecteurPedagogique>(
      F, TrouverOuCreer<TXiInspecteurPedagogique>(
             NV_INDEX_FUSION(InspecteurPedagogique, NomEtPrenom),
             {Ref<&TypeInspecteurPedagogique::NumeroCivilite>(Table<TXiCivilite>(), GRF::Optionnelle),
              Ref<&TypeInspecteurPedagogique::NumeroAuthentifiant>(Table<TXiAuthentifiant>(), GRF::Obligatoire),
              Ref<&TypeInspecteurPedagogique::NumeroAuthentifiantCAS>(Table<TXiAuthentifiant>(), GRF::Optionnelle),
              Ref<&TypeInspecteurPedagogique::NumeroCoordonnees>(Table<TXiCoordonnees>(), GRF::Optionnelle)}));
}

static void DeclarerTablesDeLienParenteAProfesseurGEP(TCustomFusionBasesZYV& F) {
  Declarer<TXiLienParente>(F, TrouverOuCreer<TXiLienParente>(NV_INDEX_FUSION(LienParente, LibelleLong)));
  // Recognised on label and code together: the same label under another code makes a second
  // subject.
  DeclarerMembre<TFusionExtraite<TXiMatiere, &TypeMatiere::EstExtraite>, TXiMatiere>(
      F, TrouverOuCreer<TXiMatiere>(NV_INDEX_FUSION(Matiere, LibelleEtCode),
                                    {Ref<&TypeMatiere::NumeroDiscipline>(Table<TXiDiscipline>(), GRF::Optionnelle),
                                     Ref<&TypeMatiere::NumeroMetaMatiere>(Table<TXiMetaMatiere>(), GRF::Optionnelle)}));
  {
    auto d = TrouverOuCreer<TXiMatiereGEP>(
        NV_INDEX_FUSION(MatiereGEP, EtablissementBaseEtCode),
        {Ref<&TypeMatiereGEP::NumeroEtablissementBase>(Table<TXiEtablissementBase>(), GRF::Obligatoire)});
    // A second index after the first one, so that a subject can also be recognised by its
    // matricule within its establishment.
    d.IndexSuivant = NV_INDEX_FUSION(MatiereGEP, EtablissementBaseEtMatricule);
    Declarer<TXiMatiereGEP>(F, std::move(d));
  }
  Declarer<TXiMEFGEP>(
      F, TrouverOuCreer<TXiMEFGEP>(NV_INDEX_FUSION(MEFGEP, MEFsGEPParCodeEtCode2),
                                   {Ref<&TypeMEFGEP::NumeroMEFStat4>(Table<TXiMEFStat4GEP>(), GRF::Effacee)}));
  Declarer<TXiMEFStat4GEP>(F, TrouverOuCreer<TXiMEFStat4GEP>(NV_INDEX_FUSION(MEFStat4GEP, MEFsStat4GEPParCode)));
  Declarer<TXiMetaMatiere>(F, PredefiniPuis<TXiMetaMatiere>(NV_INDEX_FUSION(MetaMatiere, Libelle)));
  Declarer<TXiModaliteAffectation>(
      F, PredefiniPuis<TXiModaliteAffectation>(NV_INDEX_FUSION(ModaliteAffectation, Libelle)));
  Declarer<TXiModaliteGEP>(F, TrouverOuCreer<TXiModaliteGEP>(NV_INDEX_FUSION(ModaliteGEP, Code)));
  Declarer<TXiModaliteService>(F, PredefiniPuis<TXiModaliteService>(NV_INDEX_FUSION(ModaliteService, Libelle)));
  Declarer<TXiMotifDeSortie>(F, TrouverOuCreer<TXiMotifDeSortie>(NV_INDEX_FUSION(MotifDeSortie, LibelleLong)));
  Declarer<TXiNatureSupport>(F, PredefiniPuis<TXiNatureSupport>(NV_INDEX_FUSION(NatureSupport, Libelle)));
  Declarer<TXiNiveau>(F, PredefiniPuis<TXiNiveau>(NV_INDEX_FUSION(Niveau, Libelle)));
  {
    auto d = TrouverOuCreer<TXiPays>(NV_INDEX_FUSION(Pays, Nom));
    // Countries likewise have a second index, by nationality, after the one by name.
    d.IndexSuivant = NV_INDEX_FUSION(Pays, Nationalite);
    Declarer<TXiPays>(F, std::move(d));
  }
  // Teachers are recognised by name and first name alone, so namesakes in the two bases become one
  // teacher. The references carry numbers of many tables, several of them used more than once
  // (logins, disciplines); a new numbered field of TypeProfesseur has to be added here to be
  // translated.
  DeclarerMembre<TFusionExtraite<TXiProfesseur, &TypeProfesseur::EstExtrait>, TXiProfesseur>(
      F,
      TrouverOuCreer<TXiProfesseur>(
          NV_INDEX_FUSION(Professeur, NomEtPrenom),
          {Ref<&TypeProfesseur::NumeroCivilite>(Table<TXiCivilite>(), GRF::Optionnelle),
           Ref<&TypeProfesseur::NumeroDiscipline>(Table<TXiDiscipline>(), GRF::Optionnelle),
           Ref<&TypeProfesseur::NumeroStatut>(Table<TXiStatut>(), GRF::Obligatoire),
           Ref<&TypeProfesseur::NumeroEtablissementVS>(Table<TXiEtablissement>(), GRF::Optionnelle),
           Ref<&TypeProfesseur::NumeroMatierePref>(Table<TXiMatiere>(), GRF::Obligatoire),
           Ref<&TypeProfesseur::NumeroAutorisation>(Table<TXiAutorisationProfesseur>(), GRF::Obligatoire),
           Ref<&TypeProfesseur::NumeroContraintes>(Table<TXiContraintesProfesseur>(), GRF::Obligatoire),
           Ref<&TypeProfesseur::NumeroCoordonnees>(Table<TXiCoordonnees>(), GRF::Optionnelle),
           Ref<&TypeProfesseur::NumeroAuthentifiant>(Table<TXiAuthentifiant>(), GRF::Obligatoire),
           Ref<&TypeProfesseur::NumeroAuthentifiantENT>(Table<TXiAuthentifiant>(), GRF::Obligatoire),
           Ref<&TypeProfesseur::NumeroAuthentifiantVestrel>(Table<TXiAuthentifiant>(), GRF::Obligatoire),
           Ref<&TypeProfesseur::NumeroAuthentifiantCAS>(Table<TXiAuthentifiant>(), GRF::Optionnelle),
           Ref<&TypeProfesseur::NumeroGrade>(Table<TXiGrade>(), GRF::Optionnelle),
           Ref<&TypeProfesseur::NumeroModaliteAffectation>(Table<TXiModaliteAffectation>(), GRF::Optionnelle),
           Ref<&TypeProfesseur::NumeroModaliteService>(Table<TXiModaliteService>(), GRF::Optionnelle),
           Ref<&TypeProfesseur::NumeroFonctionProf>(Table<TXiFonctionProf>(), GRF::Optionnelle),
           Ref<&TypeProfesseur::NumeroNatureSupport>(Table<TXiNatureSupport>(), GRF::Optionnelle),
           Ref<&TypeProfesseur::NumeroDisciplineRecrut>(Table<TXiDiscipline>(), GRF::Optionnelle),
           Ref<&TypeProfesseur::NumeroInspecteur>(Table<TXiInspecteurPedagogique>(), GRF::Optionnelle)}),
      // The framework's conformity test, which reports nothing, as every member has.
      TypeModesFusion{MF_TestConformite, MF_Fusion, MF_Conversion});
  // Unlike the teachers above, these are recognised by the individual's number within an
  // establishment, so namesakes remain distinct here.
  Declarer<TXiProfesseurGEP>(
      F, TrouverOuCreer<TXiProfesseurGEP>(
             NV_INDEX_FUSION(ProfesseurGEP, EtablissementEtNumeroIndividu),
             {Ref<&TypeProfesseurGEP::NumeroEtablissementBase>(Table<TXiEtablissementBase>(), GRF::Obligatoire),
              Ref<&TypeProfesseurGEP::NumeroDiscipline>(Table<TXiDisciplineGEP>(), GRF::Effacee)}));
}

static void DeclarerTablesDeProfessionAZone(TCustomFusionBasesZYV& F) {
  Declarer<TXiProfession>(F, TrouverOuCreer<TXiProfession>(NV_INDEX_FUSION(Profession, LibelleLong)));
  Declarer<TXiProvenance>(F, TrouverOuCreer<TXiProvenance>(NV_INDEX_FUSION(Provenance, LibelleLong)));
  Declarer<TXiRegimeEleve>(F, TrouverOuCreer<TXiRegimeEleve>(NV_INDEX_FUSION(RegimeEleve, LibelleLong)));
  Declarer<TXiRegimeSortie>(F, TrouverOuCreer<TXiRegimeSortie>(NV_INDEX_FUSION(RegimeSortie, Code)));
  // A pure link: its key is the pair of numbers it holds, so both ends must be translated before
  // the search for an existing link. The same goes for the professions and situations below.
  Declarer<TXiRelationMatiereMatiereGEP>(
      F, TrouverOuCreer<TXiRelationMatiereMatiereGEP>(
             NV_INDEX_FUSION(RelationMatiereMatiereGEP, MatiereEtMatiereGEP),
             {Ref<&TypeRelationMatiereMatiereGEP::NumeroMatiere>(Table<TXiMatiere>(), GRF::Obligatoire),
              Ref<&TypeRelationMatiereMatiereGEP::NumeroMatiereGEP>(Table<TXiMatiereGEP>(), GRF::Optionnelle)}));
  Declarer<TXiRelationProfessionSituation>(
      F, TrouverOuCreer<TXiRelationProfessionSituation>(
             NV_INDEX_FUSION(RelationProfessionSituation, ProfessionEtSituation),
             {Ref<&TypeRelationProfessionSituation::NumeroProfession>(Table<TXiProfession>(), GRF::Obligatoire),
              Ref<&TypeRelationProfessionSituation::NumeroSituation>(Table<TXiSituation>(), GRF::Obligatoire)}));
  // The group and the room both refer to the room table, because a group of rooms is itself a
  // record of that table. TFusionRelationSalles still decides whether a translated link may be
  // kept.
  DeclarerMembre<TFusionRelationSalles, TXiRelationSalles>(
      F,
      TrouverOuCreer<TXiRelationSalles>(NV_INDEX_FUSION(RelationSalles, GroupeEtSalle),
                                        {Ref<&TypeRelationSalles::NumeroGroupe>(Table<TXiSalle>(), GRF::Obligatoire),
                                         Ref<&TypeRelationSalles::NumeroSalle>(Table<TXiSalle>(), GRF::Obligatoire)}));
  {
    // No index is declared, because the comparison includes the address, which lies outside the
    // guardian's record; TFusionResponsable does the search. The references are declared all the
    // same, as its search relies on the translated title.
    TypeDeclarationFusion<TypeResponsable, TXiResponsable> d;
    d.References = {Ref<&TypeResponsable::NumeroCivilite>(Table<TXiCivilite>(), GRF::Optionnelle),
                    Ref<&TypeResponsable::NumeroCoordonnees>(Table<TXiCoordonnees>(), GRF::Optionnelle),
                    Ref<&TypeResponsable::NumeroSituation>(Table<TXiSituation>(), GRF::Optionnelle),
                    Ref<&TypeResponsable::NumeroProfession>(Table<TXiProfession>(), GRF::Optionnelle),
                    Ref<&TypeResponsable::NumeroAuthentifiant>(Table<TXiAuthentifiant>(), GRF::Obligatoire),
                    Ref<&TypeResponsable::NumeroAuthentifiantENT>(Table<TXiAuthentifiant>(), GRF::Obligatoire),
                    Ref<&TypeResponsable::NumeroAuthentifiantCAS>(Table<TXiAuthentifiant>(), GRF::Optionnelle)};
    d.Ecriture = TypeEcritureFusion::Propre;
    DeclarerMembre<TFusionResponsable, TXiResponsable>(F, std::move(d));
  }
  // Rooms and groups of rooms are matched by name in the same table, which is why a link's group
  // has to be checked again in the destination.
  Declarer<TXiSalle>(F,
                     TrouverOuCreer<TXiSalle>(NV_INDEX_FUSION(Salle, Nom),
                                              {Ref<&TypeSalle::NumeroSite>(Table<TXiSite>(), GRF::Obligatoire),
                                               Ref<&TypeSalle::NumeroSalleGEP>(Table<TXiSalleGEP>(), GRF::Effacee)}));
  Declarer<TXiSalleGEP>(F, TrouverOuCreer<TXiSalleGEP>(NV_INDEX_FUSION(SalleGEP, Nom)));
  Declarer<TXiSite>(F, PredefiniPuis<TXiSite>(NV_INDEX_FUSION(Site, Nom)));
  Declarer<TXiSituation>(F, TrouverOuCreer<TXiSituation>(NV_INDEX_FUSION(Situation, LibelleLong)));
  Declarer<TXiStatut>(F, PredefiniPuis<TXiStatut>(NV_INDEX_FUSION(Statut, Libelle)));
  Declarer<TXiStatutEleve>(F, TrouverOuCreer<TXiStatutEleve>(NV_INDEX_FUSION(StatutEleve, LibelleLong)));
  // The key is the pair of sites, so a trip already known in the destination is found again
  // whatever its duration in the source.
  DeclarerMembre<TFusionTrajetSite, TXiTrajetSite>(
      F, TrouverOuCreer<TXiTrajetSite>(NV_INDEX_FUSION(TrajetSite, SiteAEtSiteB),
                                       {Ref<&TypeTrajetSite::NumeroSiteA>(Table<TXiSite>(), GRF::Obligatoire),
                                        Ref<&TypeTrajetSite::NumeroSiteB>(Table<TXiSite>(), GRF::Obligatoire)}));
  // The department is part of the key: two towns of the same name in different departments remain
  // two records.
  Declarer<TXiVille>(
      F, TrouverOuCreer<TXiVille>(NV_INDEX_FUSION(Ville, LibelleEtDepartement),
                                  {Ref<&TypeVille::NumeroDepartement>(Table<TXiDepartement>(), GRF::Optionnelle)}));
  Declarer<TXiZone>(F, PredefiniPuis<TXiZone>(NV_INDEX_FUSION(Zone, Libelle)));
}

// Registers the declarations on AFusion and does nothing else, so it has to be called before the
// run. A new shared table is added to one of the three runs above; calendars and establishments
// have their own function, called last.
void DeclarerFusionTablesPartagees(TCustomFusionBasesZYV& AFusion) {
  DeclarerTablesDeAHEAInspecteur(AFusion);
  DeclarerTablesDeLienParenteAProfesseurGEP(AFusion);
  DeclarerTablesDeProfessionAZone(AFusion);
  DeclarerFusionCalendriersEtEtablissements(AFusion);
}

}  // namespace nv
