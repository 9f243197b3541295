// The STS-Web exchange engine: its tables, look-ups, numbers and trace.
#include "exchange/national/import_export.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "app/application_commune.h"
#include "core/formatter.h"
#include "exchange/objectdb/transitoires.h"
#include "kernel/liste_net_bases.h"
#include "model/shared/base_xi_drv.h"
#include "model/shared/table_drv_etablissement_base.h"

namespace nv {

namespace {

// The "no record" number in the unsigned type that the look-ups take and answer.
constexpr uint32_t AucuneReferenceMoteur = static_cast<uint32_t>(AucunArticle);

IPtr<IErreurStatut> Statut(const std::string& AMessage, TypeErreurStatuts AStatuts) {
  return IPtr<IErreurStatut>(Creer<TErreurStatut>(AMessage, AStatuts));
}

// The message with its "%d" the number and its "%s" the kind.
std::string MessageNumero(const char* AModele, uint32_t ANumero, const std::string& AType) {
  // The number is put in by hand first, so that FormaterMessage has the kind as its one argument.
  // A template without "%d" is left as it is.
  std::string texte = AModele;
  const size_t d = texte.find("%d");
  if (d != std::string::npos) texte.replace(d, 2, std::to_string(ANumero));
  return FormaterMessage(texte, {AType});
}

}  // namespace

namespace sts {

TImportExport::TImportExport(TypeTraitementGEP ATypeTraitement) : FTypeTraitement(ATypeTraitement) {}

TImportExport::~TImportExport() { LibererLesTables(); }

// Worked out from the treatment at each call, so a change of FTypeTraitement, as Exporter makes,
// takes effect at once.
TypeSchemaImportExport TImportExport::SchemaImportExport() const { return SchemaDuTraitement(FTypeTraitement); }

// Made on first use and set up again when the treatment has moved to another schema. FExporterLZYV
// is read at the making alone, so changing it later does not alter an existing list.
TListeAssociationsCleBase& TImportExport::ListeAssociationsCleBase() {
  if (!FListeAssociationsCleBase)
    FListeAssociationsCleBase = std::make_unique<TListeAssociationsCleBase>(SchemaImportExport(), FExporterLZYV);
  else if (FListeAssociationsCleBase->SchemaImportExport() != SchemaImportExport())
    FListeAssociationsCleBase->Reinitialiser(SchemaImportExport());
  return *FListeAssociationsCleBase;
}

// Starts from an empty list, so table pointers obtained earlier are no longer valid. The tables
// keep the order of ClassesTablesImportExport, which the export passes follow.
void TImportExport::ConstruireLesTables() {
  LibererLesTables();
  const bool import = SchemaImportExport() == TypeSchemaImportExport::sieSTSVersZYV;
  for (const auto& d : ClassesTablesImportExport())
    if (import ? d.Import : d.Export) FListeDesTables.emplace_back(d.Fabrique());
}

void TImportExport::LibererLesTables() {
  // Freed in order, as they were made.
  for (auto& t : FListeDesTables) t.reset();
  // The loop above is needed because clear() does not promise an order of destruction; what
  // remains here are null slots.
  FListeDesTables.clear();
}

// The engine keeps ownership: the pointer is good until the tables are freed or built again. Null
// means that the current schema has no such table.
TTableImportExport* TImportExport::TrouverTableDeTypeArticle(TypeArticle AArticleType) const {
  for (const auto& t : FListeDesTables)
    if (t->TypeArticle_() == AArticleType) return t.get();
  return nullptr;
}

// Matches the exact class by identity, so a table of a derived class is not found under its base
// class.
TTableImportExport* TImportExport::GetTableOfClassType(const TClasse& ATableClasse) const {
  for (const auto& t : FListeDesTables)
    if (&t->ClassType() == &ATableClasse) return t.get();
  return nullptr;
}

// The two lists work in opposite ways. When FListTableALire is set, a table absent from it is
// filtered, so an empty one filters everything; otherwise the tables named in FListTableAFiltrer
// are filtered.
bool TImportExport::EstUneTableAFiltrer(const TClasse& AClassType) const {
  if (FListTableALire)
    return std::find(FListTableALire->begin(), FListTableALire->end(), &AClassType) == FListTableALire->end();
  return std::find(FListTableAFiltrer.begin(), FListTableAFiltrer.end(), &AClassType) != FListTableAFiltrer.end();
}

// A translation to 0 counts as a failure, so callers need not test the number after a true answer.
bool TImportExport::Translater(TypeArticle AArticleType, uint32_t AAncienNumero, uint32_t& ANouveauNumero) const {
  ANouveauNumero = 0;
  const TTableImportExport* table = TrouverTableDeTypeArticle(AArticleType);
  return table && table->Translater(AAncienNumero, ANouveauNumero) && ANouveauNumero != 0;
}

// Finds a record's number from its primary key: first among the numbers kept during a reading,
// then by the table's key index, and last by creating the record if asked. An empty key or a
// missing table answers "no record" without setting an error, so callers must test the number as
// well as AErreur.
uint32_t TImportExport::GetNumeroArticle(const std::string& AChaine, TypeArticle ATypeArticle,
                                         bool AEstPartieClePrimaire, IPtr<IErreurStatut>* AErreur, bool AAvecCreation) {
  if (AErreur) *AErreur = nullptr;
  // One map is kept for each record kind and is used between DebuterLecture and TerminerLecture
  // alone; outside a reading the table is searched at each call.
  std::unordered_map<std::string, uint32_t>* lus =
      FLectureEnCours ? &FNumerosLus[static_cast<size_t>(ATypeArticle)] : nullptr;
  if (lus && !AChaine.empty())
    if (const auto trouve = lus->find(AChaine); trouve != lus->end()) return trouve->second;
  TTableImportExport* table = AChaine.empty() ? nullptr : TrouverTableDeTypeArticle(ATypeArticle);
  if (!table) return AucuneReferenceMoteur;
  const TypeClasseArticle classe = table->ClasseArticle();
  int32_t index = AucunArticle;
  if (table->NombreArticles() > 0) {
    // exact: every table of the engine holds records of the exchange.
    auto* cle = static_cast<TArticleImportExport*>(TArticle::CreerTransitoire(classe, nullptr, AucunArticle));
    // The search compares records, so a transient one is given the key. The same call says which
    // index holds that key; if index stays at AucunArticle there is no search.
    cle->InitialiserClePrimaire(AChaine, index);
    TypeResultatRecherche resultat = rrPasTrouve;
    TypeRangArticle rang = AucunArticle;
    if (index != AucunArticle) rang = table->ChercherRangArticle(cle, index, resultat);
    cle->LibererTransitoire();
    if (resultat == rrExact) {
      // The rank holds for the index searched, so that same index must turn it back into a number.
      const auto numero = static_cast<uint32_t>(table->NumeroDuRang(rang, index));
      if (lus) lus->emplace(AChaine, numero);
      return numero;
    }
  }
  if (AAvecCreation) {
    // exact: as above.
    auto* nouveau = static_cast<TArticleImportExport*>(TArticle::CreerTransitoire(classe, nullptr, AucunArticle));
    nouveau->InitialiserClePrimaire(AChaine, index);
    // Without a key index no record is created, and the caller gets "no record" with no error set.
    const TypeNumeroArticle numero = index == AucunArticle ? AucunArticle : table->CreerArticle(nouveau);
    nouveau->LibererTransitoire();
    // Keeping the new number spares the next search for this key; a failed creation is not kept,
    // so it is tried again.
    if (lus && numero != AucunArticle) lus->emplace(AChaine, static_cast<uint32_t>(numero));
    return static_cast<uint32_t>(numero);
  }
  // A missing key is an error when it is part of another record's primary key, and a warning when
  // it is an ordinary reference.
  if (AErreur)
    *AErreur = Statut(FormaterMessage(MsgCleArticleInexistante, {classe->Nom, AChaine}),
                      AEstPartieClePrimaire ? TypeErreurStatuts{TS_ERREUR, TS_TRACEUSER}
                                            : TypeErreurStatuts{TS_WARNING, TS_TRACEUSER});
  return AucuneReferenceMoteur;
}

// Emptied here as well as at the end, so that numbers from a reading that never reached
// TerminerLecture are not used with newer tables.
void TImportExport::DebuterLecture() {
  for (auto& numeros : FNumerosLus) numeros.clear();
  FLectureEnCours = true;
}

void TImportExport::TerminerLecture() {
  FLectureEnCours = false;
  for (auto& numeros : FNumerosLus) numeros.clear();
}

// The reverse of GetNumeroArticle, with an empty string on failure. A number that refers to
// nothing, 0 or "no record", is a warning; one that should exist but is not in the table is an
// error.
std::string TImportExport::GetClePrimaireArticle(uint32_t ANumeroArticle, TypeArticle ATypeArticle,
                                                 IPtr<IErreurStatut>* AErreur) {
  if (AErreur) *AErreur = nullptr;
  const std::string type = GetNomTypeArticle(static_cast<int32_t>(ATypeArticle));
  if (ANumeroArticle == 0 || ANumeroArticle == AucuneReferenceMoteur) {
    if (AErreur)
      *AErreur = Statut(MessageNumero(MsgNumeroArticleInvalide, ANumeroArticle, type),
                        TypeErreurStatuts{TS_WARNING, TS_TRACEDEBUG});
    return std::string();
  }
  TTableImportExport* table = TrouverTableDeTypeArticle(ATypeArticle);
  if (!table || !table->EstNumeroValide(static_cast<TypeNumeroArticle>(ANumeroArticle))) {
    if (AErreur)
      *AErreur = Statut(MessageNumero(MsgNumeroArticleInexistant, ANumeroArticle, type),
                        TypeErreurStatuts{TS_ERREUR, TS_TRACEDEBUG});
    return std::string();
  }
  // exact: every table of the engine holds records of the exchange.
  auto* article = static_cast<TArticleImportExport*>(
      table->AccederParNumero(static_cast<TypeNumeroArticle>(ANumeroArticle), maTransitoire));
  article->SetImportExport(this);
  // The key is copied out before the transient record is released, as the record cannot be read
  // after that.
  std::string cle = article->GetClePrimaire();
  article->LibererTransitoire();
  return cle;
}

// Numbers come from a counter raised before use and written as at least five upper-case
// hexadecimal digits: 31 gives "0001F". The buffer leaves room for the eight digits of a full
// 32-bit value.
std::string TImportExport::MatriculeServiceUnique() {
  ++FNumeroServiceUnique;
  char texte[16];
  std::snprintf(texte, sizeof texte, "%.5X", FNumeroServiceUnique);
  return texte;
}

// A teacher already noted as imported is not added to the updated ones, so a later update of a new
// teacher does not count twice.
void TImportExport::AjouteProf(uint32_t ANumeroArticle, bool AImporte) {
  if (AImporte)
    FProfsImportes.insert(ANumeroArticle);
  else if (!FProfsImportes.contains(ANumeroArticle))
    FProfMAJ.insert(ANumeroArticle);
}

// Each warning has one bit of a byte: value 3 sets 8, and setting it again changes nothing. Values
// from 8 up do not fit and are ignored here, and ContientWarning answers false for them.
void TImportExport::AddWarning(TypeWarningDonneesInvalideSTSWEB AWarning) {
  const auto i = static_cast<uint32_t>(AWarning);
  if (i < 8) FWarningsDonneesInvalideSTSWEB = static_cast<uint8_t>(FWarningsDonneesInvalideSTSWEB | (1u << i));
}

bool TImportExport::ContientWarning(TypeWarningDonneesInvalideSTSWEB AWarning) const {
  const auto i = static_cast<uint32_t>(AWarning);
  return i < 8 && (FWarningsDonneesInvalideSTSWEB & (1u << i)) != 0;
}

// The last two arguments are accepted but not used. A plain status is kept without a prefix, and
// nothing is kept when tracing is off.
void TImportExport::AddTrace(TypeStatutTrace ATypeStatut, const std::string& AMessage, bool, int32_t) {
  if (!FAvecTrace) return;
  const char* prefixe = ATypeStatut == ST_WARNING ? "WARNING : " : ATypeStatut == ST_ERROR ? "ERREUR : " : "";
  FLignesTrace.push_back(prefixe + AMessage);
}

// A null status, or one not meant for the trace, is dropped, so the passes can hand over whatever
// they receive. Error is tested before warning, so a status with both is traced as an error.
void TImportExport::AddTrace(const IPtr<IErreurStatut>& AErreur) {
  if (!AErreur || !AErreur->GetEstTrace()) return;
  const TypeStatutTrace type = AErreur->GetEstErreur() ? ST_ERROR : AErreur->GetEstWarning() ? ST_WARNING : ST_OK;
  AddTrace(type, AErreur->GetMessage(), AErreur->GetEstTraceUser(), 0);
}

bool ModeExclusifEchangeAccorde(const char* ACommande) {
  TApplicationCommuneNorvane* application = nullptr;
  try {
    application = &ApplicationCommuneCourante();
  } catch (const std::exception&) {
    // Without a current application there is no one to ask, and the exchange goes ahead as if the
    // mode were granted.
    return true;
  }
  return application->ChangeModeExclusif(true, ACommande, false);
}

}  // namespace sts

// True means that the base was reached, not that an establishment was found: without the table the
// answer is true with the number 0.
bool EtablissementPrincipalBaseCourante(uint32_t& ANumero) {
  ANumero = 0;
  try {
    TBaseXiDrv& base = BaseXiDrvDeNumero(RangBaseCourante());
    if (base.FEtablissementBase) ANumero = base.FEtablissementBase->NumeroPrincipal();
    return true;
  } catch (const EConversionBase&) {
    return false;
  }
}

}  // namespace nv
