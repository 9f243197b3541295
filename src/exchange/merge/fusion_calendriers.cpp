/*
 * Merges the tables that describe a timetable base as a whole into another base: calendars, their
 * periods, alternations with their links to periods, and the establishments of the base. A member
 * class for each table overrides the hooks it needs to test, prepare, adjust, write or finish, and
 * one function declares them all. The conformity tests either set an error, which refuses the
 * merge, or leave contexts in the option record that the members share. The later hooks read those
 * contexts to choose between matching, creating and skipping, so the tests have to come first.
 */
#include "exchange/merge/fusion_calendriers.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "core/erreur.h"
#include "core/textes_traduits.h"
#include "exchange/merge/membres_fusion.h"
#include "exchange/merge/parametre_zyv_fusion.h"
#include "kernel/index_xi.h"
#include "kernel/xi_courant.h"
#include "model/params/parametres_annee.h"
#include "model/params/requetes_etablissement.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/resultat_operation_tableau.h"
#include "model/timetable/service_zyv_classes.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "services/shared/service_table.h"

namespace nv {

namespace {

using namespace membres_fusion;

constexpr const char* TitreFusionImpossible = "WinFusionImpossible";
// Becomes the error's text as it stands, while the title above is a key that goes through
// TexteTraduit before it is shown.
inline constexpr const char* MsgEtablissementsPasFaisable = "AnalyseFaisabiliteFusionEtablissements : Pas faisable";

// The contexts that only the calendar test decides (values 0 to 3) replaced by one.
void PoserContexteCalendrier(TypeContextesFusion& AContextes, TypeContexteFusion AContexte) {
  // All four are removed before the new one goes in, so exactly one of them remains: a set holding
  // cfDansPeriode and an establishment context, given cfAvecPeriode, ends with cfAvecPeriode and
  // the establishment context.
  for (TypeContexteFusion c : {cfNormal, cfAvecDatesIncompatibles, cfAvecPeriode, cfDansPeriode}) AContextes.Exclure(c);
  AContextes.Inclure(AContexte);
}

// Weeks compared on 1 to 52 only.
bool MemesSemaines(const TypeDomaine& A, const TypeDomaine& B) {
  // Both sides are cut to the full domain first, so a week outside it that is set on one side only
  // does not make the two differ.
  return A * TypeDomaine::DomainePlein() == B * TypeDomaine::DomainePlein();
}

template <class TXi>
std::vector<uint32_t> Numeros(TIndexXi* AIndex) {
  // The numbers are copied out of the index before the caller loops, so a loop may modify records
  // without walking an index that is changing.
  ListeCardinal liste;
  AIndex->ListeArticles(liste);
  return liste.ToArray();
}

// A member whose conformity test may refuse the merge: the user told, the error holding the message.
template <class TXi>
class TFusionAvecTest : public TFusionAjustee<TXi> {
 public:
  using TFusionAjustee<TXi>::TFusionAjustee;

 protected:
  // The same translated message goes to the user and into the error. A non-null AErreur is what
  // tells the caller of the test that the merge is refused.
  void Refuser(const char* ACle, IPtr<IErreur>& AErreur) const {
    const std::string message = TexteTraduit(ACle);
    this->Fusion().InformerUtilisateur(message, TexteTraduit(TitreFusionImpossible));
    AErreur = NouvelleErreur(message);
  }
  // Gives the shared set itself, not a copy: what a test includes here is seen by the other
  // members, even though the method is const.
  TypeContextesFusion& Contextes() const { return this->Fusion().ParametreZYV()->ContextesFusion; }
};

// The test compares the number of calendars on both sides and picks the context; writing and the
// final step then depend on that context.
class TFusionCalendrier : public TFusionAvecTest<TXiCalendrier> {
 public:
  using TFusionAvecTest::TFusionAvecTest;

  // True when the merge may go on; the key of the refusal otherwise.
  bool VerifierCalendriers(const char*& AMessage) const {
    AMessage = nullptr;
    // A conversion compares nothing and leaves the contexts as they are.
    if (Parametres()->Mode() == MF_Conversion) return true;
    const uint32_t d = TableDest()->NombreArticles(), s = TableSrc()->NombreArticles();
    if (d == s) {
      if (d == 0) return true;
      // With equal counts, one source calendar missing from the destination is enough to refuse:
      // source A, B against destination A, C stops at B. The source record itself serves as the
      // search key.
      for (uint32_t n : Numeros<TXiCalendrier>(TableSrc()->IndexCreation())) {
        TypeCalendrier calendrier = TableSrc()->Get(n);
        if (TableDest()->FIndexParModeleEtLibelle->TrouverNumero_(&calendrier, 0) == 0) {
          AMessage = "WinFusionErreurCalendrier";
          return false;
        }
      }
      return true;
    }
    if (d == 0 && s == 1) {
      // This context has to be read before PoserContexteCalendrier is called, since that call
      // removes it from the set.
      if (Contextes().Contient(cfAvecDatesIncompatibles)) {
        AMessage = "WinFusionErreurDateCalendrier";
        return false;
      }
      PoserContexteCalendrier(Contextes(), cfAvecPeriode);
      return true;
    }
    // Here the source has at least two calendars: none was settled by the equal counts and one by
    // the case above.
    if (d == 0) {
      AMessage = "WinFusionErreur2Calendriers";
      return false;
    }
    // The destination has at least one calendar here, and the source, having none, brings its data
    // into a period of it.
    if (s == 0) {
      PoserContexteCalendrier(Contextes(), cfDansPeriode);
      return true;
    }
    // Both sides have calendars but in different numbers, such as 2 and 3, so no pairing is tried.
    AMessage = "WinFusionErreurCalendrier";
    return false;
  }

 protected:
  void TesterConformite(IPtr<IErreur>& AErreur) override {
    AErreur = nullptr;
    const char* message = nullptr;
    if (!VerifierCalendriers(message)) Refuser(message, AErreur);
  }
  // With the period context, the destination's classes and courses without calendar take the calendar
  // of rank 1 through the destination's services; their answers are not looked at.
  void FaireApresFusionTable(IPtr<IErreur>& AErreur) override {
    // Runs in the merge pass only: ModeEnCours names the pass being run, whereas Mode keeps the
    // mode of the whole operation, so a conformity pass leaves here without writing.
    AErreur = nullptr;
    if (Parametres()->ModeEnCours() != MF_Fusion || !Contextes().Contient(cfAvecPeriode)) return;
    TBaseXiZYV& dest = Fusion().BaseZyvDest();
    TypeCalendrier premier{};
    // Only the rank is filled in because the search goes through the index by rank. If no calendar
    // holds rank 1 the step ends and nothing is changed.
    premier.Rang = 1;
    const uint32_t calendrier = TableDest()->FIndexParRang->TrouverNumero_(&premier, 0);
    if (calendrier == 0) return;
    // A refusal of either service, raised or answered, leaves the others as they are.
    try {
      // Calendar number 0 selects the classes that have none yet. An empty list skips the service
      // call altogether.
      const TCardinalDynArray classes = dest.FClasse->NumerosArticlesDeCalendrierNumero(0);
      if (!classes.empty())
        ServiceDeListe<IServiceClasse>(dest.ListeProxies())
            ->ModifierCalendrierTableau(classes, calendrier, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
    } catch (const std::exception&) {
    }
    // The courses have their own try block, so a failure on the classes does not keep them from
    // getting their calendar.
    try {
      const TCardinalDynArray cours = dest.FCours->NumerosArticlesDeCalendrierNumero(0);
      if (!cours.empty()) ServiceDeListe<IServiceCours>(dest.ListeProxies())->ModifierCalendrier(cours, calendrier);
    } catch (const std::exception&) {
    }
  }
  uint32_t EcrirePropre(uint32_t ANumeroSrc, TypeCalendrier& AArticle, IPtr<IErreur>& AErreur) override {
    // By rank, a missing calendar is created, which a destination without any needs under
    // cfAvecPeriode. In the other case the calendar is only looked up: the test has already
    // required each source calendar to be present, so none is created.
    if (Parametres()->ModeEnCours() == MF_Conversion || Contextes().Contient(cfAvecPeriode))
      return TrouverOuCreerArticle(TableDest()->FIndexParRang, ANumeroSrc, AArticle, 0, AErreur);
    // The search needs somewhere to put the record it finds; only the number it returns is used
    // here.
    TypeCalendrier trouve{};
    return TrouverArticleDest(TableDest()->FIndexParModeleEtLibelle, ANumeroSrc, &AArticle, &trouve);
  }
};

// The test stands on its own: it sets no context, and writing follows the find-or-create
// declaration below.
class TFusionPeriodeCalendrier : public TFusionAvecTest<TXiPeriodeCalendrier> {
 public:
  using TFusionAvecTest::TFusionAvecTest;

 protected:
  void TesterConformite(IPtr<IErreur>& AErreur) override {
    AErreur = nullptr;
    if (Parametres()->Mode() != MF_Fusion) return;
    const uint32_t d = TableDest()->NombreArticles(), s = TableSrc()->NombreArticles();
    // Nothing is compared when either side has no period or a single one: 1 against 4 passes, 2
    // against 3 is refused on the next line.
    if (d <= 1 || s <= 1) return;
    if (d != s) return Refuser("WinFusionErreurPeriode", AErreur);
    // The first source period that fails ends the test, so the user gets one message at most.
    for (uint32_t n : Numeros<TXiPeriodeCalendrier>(TableSrc()->IndexCreation())) {
      TypePeriodeCalendrier periode = TableSrc()->Get(n);
      const uint32_t trouvee = TableDest()->FIndexParDomaineEtLibelle->TrouverNumero_(&periode, 0);
      if (trouvee == 0) return Refuser("WinFusionErreurPeriode", AErreur);
      // A period found with the same weeks and label must also agree on being closed, and gets a
      // message of its own when it does not.
      if (TableDest()->Get(trouvee).EstCloturee != periode.EstCloturee)
        return Refuser("WinFusionErreurPeriodeCloturee", AErreur);
    }
  }
};

// The predefined alternations (origins 1 to 13) first by their origin.
bool AlternancePredefinie(const TypeAlternance& AArticle) {
  // Origin 0 and origins from 14 upwards answer false, and such alternations are then matched by
  // code alone.
  const auto o = static_cast<uint32_t>(AArticle.OrigineCreation);
  return o >= 1 && o <= 13;
}

class TFusionAlternance : public TFusionAjustee<TXiAlternance> {
 public:
  using TFusionAjustee::TFusionAjustee;

 protected:
  bool AjusterArticle(uint32_t, TypeAlternance& AArticle, IPtr<IErreur>&) override {
    // A conversion takes the record as it is, with neither the whole-year condition nor the cap on
    // the numerator.
    if (Parametres()->Mode() != MF_Fusion) return true;
    const TypeParametreZYVFusion& options = *Fusion().ParametreZYV();
    // When the source goes into a period, its alternations are left out unless the merged weeks
    // cover the whole domain; a merge of weeks 1 to 20 brings none.
    if (options.ContextesFusion.Contient(cfDansPeriode) &&
        !MemesSemaines(options.DomaineFusion, TypeDomaine::DomainePlein()))
      return false;
    // Keeps the numerator within the destination's year: 52 becomes 44 when that year has 44
    // weeks, and 30 stays 30.
    AArticle.Numerateur = std::min(AArticle.Numerateur, Fusion().AnneeDest().NombreSemaines());
    return true;
  }
  uint32_t EcrirePropre(uint32_t ANumeroSrc, TypeAlternance& AArticle, IPtr<IErreur>& AErreur) override {
    TXiAlternance& dest = *TableDest();
    // A predefined alternation is searched by origin and then by code, so it can be matched even
    // when the two bases give it different codes. The others have only their code to go by.
    const uint32_t numero =
        AlternancePredefinie(AArticle)
            ? TrouverOuCreerArticleMultiIndex({dest.FIndexParOrigineCreationSaufUtilisateur, dest.FIndexParCode},
                                              {1, 0}, ANumeroSrc, AArticle, AErreur)
            : TrouverOuCreerArticle(dest.FIndexParCode, ANumeroSrc, AArticle, 0, AErreur);
    // A matched destination record may hold another definition, so for these codes the source's
    // record is read again and written over it. Nothing is overwritten after an error or when no
    // record was obtained.
    if (Parametres()->Mode() == MF_Conversion && !AErreur && numero != 0 && EstAlternanceDeSemaines(AArticle)) {
      TypeAlternance source = TableSrc()->Get(ANumeroSrc);
      ModifierArticleDest(numero, &source, AErreur);
    }
    return numero;
  }

 private:
  static bool EstAlternanceDeSemaines(const TypeAlternance& AArticle) {
    // The stored code is compared with the translated labels, so the match depends on the language
    // in use. A label without translation is skipped, otherwise an alternation without code would
    // match it.
    const std::string code(AArticle.Code);
    for (const char* cle : {"WinAlternanceH", "WinAlternanceQ", "WinAlternanceQ1", "WinAlternanceQ2"}) {
      const std::string libelle = TexteTraduit(cle);
      if (!libelle.empty() && code == libelle) return true;
    }
    return false;
  }
};

// The current article of a table saved for a scope and put back, its window read again, on every way
// out (a failure to put it back is swallowed: the scope may be left by an exception).
class TCourantSauve {
 public:
  // Keeps a reference only, so the table must outlive this object.
  explicit TCourantSauve(TXiCourant& ATable) : FTable(ATable) { FTable.SauverCourant(); }
  ~TCourantSauve() {
    // An exception leaving a destructor while another one is unwinding the stack would end the
    // program.
    try {
      FTable.RestaurerCourant();
    } catch (...) {
    }
  }
  // A copy would restore the current article a second time.
  TCourantSauve(const TCourantSauve&) = delete;
  TCourantSauve& operator=(const TCourantSauve&) = delete;

 private:
  TXiCourant& FTable;
};

// After the links, each destination alternation takes the weeks of its periods; one without code none.
class TFusionRelationAlternance : public TFusionAjustee<TXiRelationAlternancePeriodeCalendrierCalendrier> {
 public:
  using TFusionAjustee::TFusionAjustee;

 protected:
  void FaireApresFusionTable(IPtr<IErreur>& AErreur) override {
    AErreur = nullptr;
    TBaseXiZYV& dest = Fusion().BaseZyvDest();
    // The loop works on the alternation table rather than on this member's own, so that is the
    // table whose current article is kept.
    TCourantSauve courant(*dest.FAlternance);
    for (uint32_t n : Numeros<TXiAlternance>(dest.FAlternance->IndexCreation())) {
      TypeAlternance alternance = dest.FAlternance->Get(n);
      // The weeks are worked out from the destination's links, which is why this waits until the
      // link table has been merged.
      const TypeDomaine voulu =
          std::string(alternance.Code).empty() ? TypeDomaine::DomaineVide() : TableDest()->DomaineDeLAlternance(n);
      // An alternation whose weeks already match is not written again.
      if (MemesSemaines(alternance.DomaineAlternance, voulu)) continue;
      alternance.DomaineAlternance = voulu;
      dest.FAlternance->ModifierArticle(n, alternance);
    }
  }
};

// The codes of a base's establishments in rank order, each once (an establishment without code gives
// the empty one).
std::vector<std::string> CodesEtablissements(TBaseXiZYV& ABase) {
  // A vector keeps the rank order, and the search before each addition keeps a code from being
  // counted twice: records with codes A, none, A give two entries. The analysis below relies on
  // these sizes.
  std::vector<std::string> codes;
  for (uint32_t n : Numeros<TXiEtablissementBase>(ABase.FEtablissementBase->FIndexParRangEtablissement)) {
    TypeEtablissement etablissement;
    // A record whose establishment cannot be read adds nothing, not even an empty code.
    if (!ABase.FRequetesEtablissementBase->TryGetEtablissement(n, etablissement)) continue;
    if (std::find(codes.begin(), codes.end(), etablissement.NumeroRNE) == codes.end())
      codes.push_back(etablissement.NumeroRNE);
  }
  return codes;
}

// Establishments are paired by code, so the code missing on one side is settled before the table
// is merged and the writing step can then find its match.
class TFusionEtablissementBase : public TFusionAvecTest<TXiEtablissementBase> {
 public:
  using TFusionAvecTest::TFusionAvecTest;

 protected:
  void FaireAvantFusionTable(IPtr<IErreur>& AErreur) override {
    AErreur = nullptr;
    // The steps below modify both bases, which a conformity pass must not do.
    if (Parametres()->ModeEnCours() == MF_TestConformite) return;
    const TypeParametreZYVFusion& options = *Fusion().ParametreZYV();
    TBaseXiZYV& src = Fusion().BaseZyvSrc();
    TBaseXiZYV& dest = Fusion().BaseZyvDest();
    if (options.ContextesFusion.Contient(cfEtablissementSource)) {
      const uint32_t principalSrc = src.FEtablissementBase->NumeroPrincipal();
      const uint32_t principalDest = dest.FEtablissementBase->NumeroPrincipal();
      // The source's code is looked up among the destination's establishments, so that
      // establishment must already be there; if it is not, the main record stays unchanged.
      const uint32_t etablissement =
          dest.FEtablissement->NumeroArticleDeRNENumero(src.FRequetesEtablissementBase->NumeroRNE(principalSrc));
      if (principalSrc == 0 || principalDest == 0 || etablissement == 0) return;
      // Only the establishment number is replaced; the rest of the destination's main record is
      // kept.
      TypeEtablissementBase principal = dest.FEtablissementBase->Get(principalDest);
      principal.NumeroEtablissement = etablissement;
      dest.FEtablissementBase->ModifierArticle(principalDest, principal);
    } else if (options.ContextesFusion.Contient(cfEtablissementDestination)) {
      DonnerCodeAuPrincipalSource(
          dest.FRequetesEtablissementBase->NumeroRNE(dest.FEtablissementBase->NumeroPrincipal()));
    } else if (options.ContextesFusion.Contient(cfChoixEtablissement)) {
      DonnerCodeAuPrincipalSource(std::string(options.NumeroRNE));
    }
  }
  void TesterConformite(IPtr<IErreur>& AErreur) override {
    AErreur = nullptr;
    // The null message pointer makes the analysis tell the user itself. A conversion is not
    // analysed.
    if (Parametres()->Mode() == MF_Fusion)
      AnalyseFaisabiliteFusionEtablissements(Fusion(), *Fusion().ParametreZYV(), nullptr, AErreur);
  }
  uint32_t EcrirePropre(uint32_t ANumeroSrc, TypeEtablissementBase& AArticle, IPtr<IErreur>& AErreur) override {
    TBaseXiZYV& dest = Fusion().BaseZyvDest();
    // Read from the source base at the time of writing, so a code given to its main establishment
    // by the preparing step is the one used.
    const std::string code = Fusion().BaseZyvSrc().FRequetesEtablissementBase->NumeroRNE(ANumeroSrc);
    // Finding a match and recording its translation go together, so later references to the source
    // record lead to the destination's.
    auto parCode = [&]() -> uint32_t {
      const uint32_t trouve = dest.FRequetesEtablissementBase->NumeroDeNumeroRNE(code);
      if (trouve != 0) CreerTranslationIdent(ANumeroSrc, trouve);
      return trouve;
    };
    uint32_t numero = 0;
    // In a conversion the source's main record overwrites the destination's. When there is none,
    // or the write fails, the number stays 0 and the search by code below takes over.
    if (Parametres()->Mode() == MF_Conversion && AArticle.Rang == TypeRangEtablissement::Et_Principal) {
      if (const uint32_t principal = dest.FEtablissementBase->NumeroPrincipal()) {
        ModifierArticleDest(principal, &AArticle, AErreur);
        if (!AErreur) {
          CreerTranslationIdent(ANumeroSrc, principal);
          numero = principal;
        }
      }
    } else if (!(numero = parCode())) {
      // A created record is made secondary whatever its rank in the source, so it cannot add a
      // second main establishment to the destination.
      AArticle.Rang = TypeRangEtablissement::Et_Secondaire;
      CreerArticleDest(ANumeroSrc, &AArticle, numero, AErreur);
    }
    if (numero == 0) numero = parCode();
    // The error is dropped here, so a record that could not be written shows only as the number 0.
    AErreur = nullptr;
    return numero;
  }

 private:
  // The source's main establishment takes that code, in the source's own table.
  void DonnerCodeAuPrincipalSource(const std::string& ACode) const {
    TBaseXiZYV& src = Fusion().BaseZyvSrc();
    uint32_t etablissement = 0;
    TypeEtablissement e;
    // Loads the whole record along with its number, so that writing it back changes the code and
    // nothing else.
    if (!src.FRequetesEtablissementBase->TryGetEtablissement(src.FEtablissementBase->NumeroPrincipal(), etablissement,
                                                             e))
      return;
    e.NumeroRNE = ACode;
    src.FEtablissement->ModifierArticle(etablissement, e);
  }
};

template <class TMembre, class TXi>
TypeDeclarationFusion<typename TXi::TypeArticle, TXi> Propre(
    std::vector<TypeReferenceFusion<typename TXi::TypeArticle>> AReferences = {}) {
  // Declares no index: a member declared this way finds and writes its records in its own
  // EcrirePropre.
  TypeDeclarationFusion<typename TXi::TypeArticle, TXi> d;
  d.References = std::move(AReferences);
  d.Ecriture = TypeEcritureFusion::Propre;
  return d;
}

bool PeriodeAnneeComplete(const TypePeriodeCalendrier& AArticle) {
  return AArticle.OrigineCreation == TypeOrigineCreationPeriodeCalendrier::OCPC_Pre_AnneeComplete;
}

}  // namespace

void AnalyseFaisabiliteFusionEtablissements(TCustomFusionBasesZYV& AFusion, TypeParametreZYVFusion& AParametres,
                                            std::string* AMessage, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  const std::vector<std::string> s = CodesEtablissements(AFusion.BaseZyvSrc());
  const std::vector<std::string> d = CodesEtablissements(AFusion.BaseZyvDest());
  // One code on each side: only the case where exactly one of them is missing sets a context. Two
  // codes or two blanks go on to the tests below.
  if (d.size() == 1 && s.size() == 1) {
    if (d[0].empty() && !s[0].empty()) return AParametres.ContextesFusion.Inclure(cfEtablissementSource);
    if (!d[0].empty() && s[0].empty()) return AParametres.ContextesFusion.Inclure(cfEtablissementDestination);
  }
  // Source A, B against a single establishment without code is refused, since nothing tells which
  // of the two it corresponds to.
  if (s.size() >= 2 && d.size() == 1 && d[0].empty()) {
    const std::string message =
        TexteTraduit("WinEtablissementFusionImpossibleEtablissementDansSourceEtAucunDansDestination");
    if (AMessage)
      *AMessage = message;
    else
      AFusion.InformerUtilisateur(message, "");
    // The caller receives this fixed text in the error; the translated reason has gone to AMessage
    // or to the user.
    AErreur = NouvelleErreur(MsgEtablissementsPasFaisable);
    return;
  }
  // Starts from the destination's codes and adds the source's that are not among them. Destination
  // A, B with a source without code gives three entries, and the choice between A and B is then
  // left to the option record.
  std::vector<std::string> u = d;
  for (const std::string& code : s)
    if (std::find(u.begin(), u.end(), code) == u.end()) u.push_back(code);
  if (u.size() == 3 && s.size() == 1 && s[0].empty()) AParametres.ContextesFusion.Inclure(cfChoixEtablissement);
}

void DeclarerFusionCalendriersEtEtablissements(TCustomFusionBasesZYV& F) {
  // Given to the three members that override TesterConformite. The alternations and their links
  // have no test of their own and are declared with the default modes.
  const TypeModesFusion avecTest{MF_TestConformite, MF_Fusion, MF_Conversion};
  DeclarerMembre<TFusionCalendrier, TXiCalendrier>(F, Propre<TFusionCalendrier, TXiCalendrier>(), avecTest);
  {
    auto d = TrouverOuCreer<TXiPeriodeCalendrier>(NV_INDEX_FUSION(PeriodeCalendrier, DomaineEtLibelle));
    // Marks the full-year period as predefined, so that it is handled apart from the periods
    // matched by weeks and label.
    d.EstPredefini = &PeriodeAnneeComplete;
    d.IndexPredefinis = &IndexPredefinis<TXiPeriodeCalendrier>;
    DeclarerMembre<TFusionPeriodeCalendrier, TXiPeriodeCalendrier>(F, std::move(d), avecTest);
  }
  DeclarerMembre<TFusionAlternance, TXiAlternance>(F, Propre<TFusionAlternance, TXiAlternance>());
  using TL = TXiRelationAlternancePeriodeCalendrierCalendrier;
  using TypeL = TypeRelationAlternancePeriodeCalendrierCalendrier;
  // A link is worth keeping only with both its alternation and its period; its calendar may be
  // absent.
  DeclarerMembre<TFusionRelationAlternance, TL>(
      F, TrouverOuCreer<TL>(
             NV_INDEX_FUSION(RelationAlternancePeriodeCalendrierCalendrier, AlternanceCalendrierEtPeriodeCalendrier),
             {Ref<&TypeL::NumeroAlternance>(Table<TXiAlternance>(), GRF::Obligatoire),
              Ref<&TypeL::NumeroPeriodeCalendrier>(Table<TXiPeriodeCalendrier>(), GRF::Obligatoire),
              Ref<&TypeL::NumeroCalendrier>(Table<TXiCalendrier>(), GRF::Optionnelle)}));
  DeclarerMembre<TFusionEtablissementBase, TXiEtablissementBase>(
      F,
      Propre<TFusionEtablissementBase, TXiEtablissementBase>(
          {Ref<&TypeEtablissementBase::NumeroEtablissement>(Table<TXiEtablissement>(), GRF::Obligatoire)}),
      avecTest);
}

}  // namespace nv
