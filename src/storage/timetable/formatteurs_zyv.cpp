// The product's database formatters (see formatteurs_zyv.h).
#include "storage/timetable/formatteurs_zyv.h"

#include <cstring>
#include <set>
#include <string_view>

#include "core/chaines.h"
#include "core/flux.h"
#include "core/octets.h"
#include "kernel/controle_base.h"
#include "kernel/formats_commandes.h"
#include "kernel/net_donnees.h"
#include "kernel/net_fichier.h"
#include "kernel/xi_client_serveur.h"
#include "model/shared/net_xi_drv.h"

namespace nv {

namespace {

TEncodage* Ansi() { return EncodageDepuisPageDeCode(PageDeCodeAnsi); }

// Exactly ATaille bytes read at the formatter's position; false on a short read.
bool LireExact(TNetFormatter* AFormatter, void* ADestination, int32_t ATaille) {
  // A size of 0 succeeds without touching the stream; `LireEntete` relies on it for a file that
  // states an empty base header.
  if (ATaille == 0) return true;
  try {
    return AFormatter->ReadBuffer(ADestination, ATaille) == ATaille;
  } catch (const EStreamError&) {
    // A stream failure counts as a short read, so each caller has one case to handle: an error
    // handed back by `LireEntete`, -1 from the version readers, an exception while tables are
    // read.
    return false;
  }
}

[[noreturn]] void LeverEnteteIllisible() {
  // This exception ends the reading of the file, unlike the errors gathered in `AErreur`;
  // `LireArticle` lets it through for that reason.
  throw EExceptionLectureFichier(IPtr<IResultat>(NouvelleErreur(MsgLireDonneeEnteteZYV10).get()));
}

std::string EnMajuscules(std::string_view ATexte) {
  std::string majuscules(ATexte);
  // Only the letters a to z change, whatever the locale; accented bytes stay as they are.
  for (char& c : majuscules)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return majuscules;
}

struct TypeRenommage {
  const char* Ancien;
  const char* Nouveau;  // nil: the stored name in upper case
};

// The old names must be written in upper case, since the stored name is put in upper case before
// it is compared.
constexpr TypeRenommage Renommages[] = {
    {"ABSENCE", "ABSENCERESSOURCE"},
    {"COURRIERENVOYE", "LETTREENVOYEE"},
    {"LETTRETYPE", nullptr},
    {"MOTIFABSENCE", "MOTIFABSENCERESSOURCE"},
    {"MOTIFSORTIE", "MOTIFDESORTIE"},
    {"PERIODE", "PERIODECALENDRIER"},
    {"PERIODESESSIONCONSEIL", "PERIODENOTATION"},
    {"REGIME", "REGIMEELEVE"},
    {"RELATIONALTERNANCEPERIODECALENDRIER", "RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER"},
    {"RELATIONPROFPOLEDISCIPLINAIRE", nullptr},
    {"RELATIONSERVICEMATIEREMEF", "RELATIONSERVICEPREVISIONNELMATIEREMEF"},
    {"WINSAISIEPRECISION", "SAISIEPRECISION"},
    {"SMS", "SMSENVOYE"},
    {"ETABLISSEMENT", "ETABLISSEMENTZYVAVANTDRAVON"},
};

}  // namespace

std::string TraduireNomNetDonneeZYV(const std::string& ANom, const TypeVersion& AVersion) {
  // An empty answer means that this table has nothing to say, and the callers then ask their base
  // class. The bound itself is excluded: a file at exactly 15.0.99.0.3 keeps its names.
  if (!VersionInferieureA(AVersion, 15, 0, 99, 0, 3)) return {};
  const std::string majuscules = EnMajuscules(ANom);
  // "Periode" gives "PERIODECALENDRIER" and "LettreType" gives "LETTRETYPE"; a name outside the
  // table gives an empty string.
  for (const TypeRenommage& r : Renommages)
    if (majuscules == r.Ancien) return r.Nouveau ? std::string(r.Nouveau) : majuscules;
  return {};
}

// ---------------------------------------------------------------------------------------------------
// Before 10

TEncodage* TWinFormatterZYVAvant10::EncodageFichier() { return Ansi(); }

bool TWinFormatterZYVAvant10::EstConcerneEnLecture(const TNetFormatterClass*, uint16_t ASignature, const std::string&,
                                                   IFormatter*) {
  return ASignature == SignatureFichier();
}

void TWinFormatterZYVAvant10::LireEntete(IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  // Nothing of such a file is read, and nothing of it is a journal.
  GetStream()->Seek(0, soEnd);
}

int32_t TWinFormatterZYVAvant10::InfosVersionFichier(TypeVersion& AVersion, TypeProduitNorvane& AProduit) {
  ViderVersion(AVersion);
  AProduit = GetProduitNorvane();
  TStream* flux = GetStream();
  const int64_t position = flux->Position();
  uint16_t numeros[4] = {};
  // The four version numbers follow the first two bytes of the file, 16 bits each with the low
  // byte first: 09 00 reads as 9.
  const bool lu = flux->Seek(2, soBeginning) == 2 && LireExact(this, numeros, sizeof numeros);
  // The position is put back before the result is looked at, so that asking for the version does
  // not move the reading, even when it fails.
  flux->Seek(position, soBeginning);
  if (!lu) return -1;
  AVersion.NoVersion = LirePetitBoutiste<uint16_t>(reinterpret_cast<const uint8_t*>(&numeros[0]));
  AVersion.NoSousVersion = LirePetitBoutiste<uint16_t>(reinterpret_cast<const uint8_t*>(&numeros[1]));
  AVersion.NoRelease = LirePetitBoutiste<uint16_t>(reinterpret_cast<const uint8_t*>(&numeros[2]));
  AVersion.NoSousRelease = LirePetitBoutiste<uint16_t>(reinterpret_cast<const uint8_t*>(&numeros[3]));
  return 1;
}

// ---------------------------------------------------------------------------------------------------
// Version 10

TEncodage* TWinFormatterZYV10::EncodageFichier() { return Ansi(); }

bool TWinFormatterZYV10::EstConcerneEnLecture(const TNetFormatterClass*, uint16_t ASignature, const std::string&,
                                              IFormatter*) {
  return ASignature == SignatureFichier();
}

void TWinFormatterZYV10::TraduireNomNetDonnee(const std::string& ANom, const TypeVersion& AVersion,
                                              std::string& ANomTraduit) {
  ANomTraduit = TraduireNomNetDonneeZYV(ANom, AVersion);
  // The renaming table goes first; the inherited translation is asked only when the table has no
  // answer.
  if (ANomTraduit.empty()) TNetFormatter::TraduireNomNetDonnee(ANom, AVersion, ANomTraduit);
}

int32_t TWinFormatterZYV10::InfosVersionFichier(TypeVersion& AVersion, TypeProduitNorvane& AProduit) {
  AProduit = GetProduitNorvane();
  TStream* flux = GetStream();
  const int64_t position = flux->Position();
  TypeEnteteBaseZYV10 entete;
  std::memset(static_cast<void*>(&entete), 0, sizeof entete);
  const int32_t debut = static_cast<int32_t>(sizeof(TypeTaillesEntetesZYV10));
  // The sizes record is skipped and a full header is asked for, whatever size the file states; a
  // file too short for that answers -1 and leaves `AVersion` as it was.
  const bool lu = flux->Seek(debut, soBeginning) == debut && LireExact(this, &entete, sizeof entete);
  flux->Seek(position, soBeginning);
  if (!lu) return -1;
  AVersion = entete.Version;
  return 1;
}

void TWinFormatterZYV10::LireEntete(IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  FNbTablesLues = 0;
  // Reading counts as stopped until the last line of this method, so that after any early return
  // `EstBlocDonnee` answers false instead of going through tables behind an unreadable header.
  FLectureArretee = true;
  // A shorter header is accepted and the fields it lacks stay at zero: a stated size of 200 fills
  // the first 200 of the 276 bytes. The size is checked before the read, which would otherwise
  // write past the structure.
  std::memset(static_cast<void*>(&FEnteteBase), 0, sizeof FEnteteBase);
  TypeTaillesEntetesZYV10 tailles;
  std::memset(static_cast<void*>(&tailles), 0, sizeof tailles);
  const std::string message = FormaterMessage(MsgLireEnteteFichier, {NomFichier()});
  // A base header larger than its 276 bytes holds nothing this format knows: the file is refused.
  if (!LireExact(this, &tailles, sizeof tailles) || tailles.TailleEnteteBase < 0 ||
      tailles.TailleEnteteBase > static_cast<int32_t>(sizeof FEnteteBase) || tailles.TailleParametresBase < 0 ||
      !LireExact(this, &FEnteteBase, tailles.TailleEnteteBase)) {
    AErreur = NouvelleErreur(message);
    return;
  }
  TNetBase* base = FNetFichier ? FNetFichier->GetNetBase() : nullptr;
  if (base) {
    // The base learns the version of the file before its parameters and tables are read.
    base->SetVersion(FEnteteBase.Version, true);
    if (base->EstDansEtat(ebEnChargementDepuisStream)) base->OuvrirBase();
  }
  if (IPtr<INetFichierParametres> parametres = Supports<INetFichierParametres>(FNetFichier)) {
    parametres->LireParametres(this, AErreur);
    if (AErreur) return;
  }
  // The start of the tables is computed from the stated sizes, not from where the parameter reader
  // stopped: with a header of 276 bytes and 1000 bytes of parameters, they start 1276 bytes after
  // the sizes record. This also skips the parameters when the file object does not read them. The
  // sum is made in 64 bits so that large stated sizes cannot overflow.
  const int64_t suite = static_cast<int64_t>(sizeof tailles) + tailles.TailleEnteteBase + tailles.TailleParametresBase;
  TStream* flux = GetStream();
  // The size is compared as well, because a seek past the end can succeed on a stream.
  if (suite > flux->Size() || flux->Seek(suite, soBeginning) != suite) {
    AErreur = NouvelleErreur(message);
    return;
  }
  FLectureArretee = false;
}

bool TWinFormatterZYV10::EstBlocDonnee() {
  // Once reading is stopped the counter no longer moves, and later calls go on answering false.
  if (!FLectureArretee && ++FNbTablesLues < FEnteteBase.NombreTables) return true;
  // These files have no journal: the bytes after the last table header (its pages) must not be taken
  // for one, nor cut off as a torn one.
  FLectureArretee = true;
  GetStream()->Seek(0, soEnd);
  return false;
}

void TWinFormatterZYV10::LireDonnee(TCustomNetDonnee*& ADonnee, IPtr<IErreur>& AErreur) {
  ADonnee = nullptr;
  AErreur = nullptr;
  TypeEnteteTableZYV10 entete;
  std::memset(static_cast<void*>(&entete), 0, sizeof entete);
  if (!LireExact(this, &entete, sizeof entete)) LeverEnteteIllisible();
  TStream* flux = GetStream();
  // Table headers follow one another while their pages lie elsewhere in the file, so this
  // position, the start of the next header, must be found again after the pages.
  const int64_t apresEntete = flux->Position();

  // The stated length is cut to the size of the field, so a wrong one cannot read past it; the
  // name needs no terminating zero.
  const size_t longueur = std::min<size_t>(entete.LongueurNom, sizeof entete.NomTable);
  const std::string nom = GetEncodage()->GetString(std::string_view(entete.NomTable, longueur));
  std::string nomTraduit;
  TraduireNomNetDonnee(nom, FEnteteBase.Version, nomTraduit);
  TNetBase* base = FNetFichier ? FNetFichier->GetNetBase() : nullptr;
  // varies: the file names its datum, of any class
  TNetXi* netXi = base ? dynamic_cast<TNetXi*>(base->NetDonneeParNom(nomTraduit)) : nullptr;
  // `ADonnee` stays nil with no error, and the stream already stands at the next table header. A
  // datum found under the name but not of class `TNetXi` ends here too.
  if (!netXi) return;  // a table this base does not have: its pages are not read

  const std::string enteteErreurs = FormaterMessage(MsgLireDonneeEnErreurZYV10, {netXi->NomDonnee()});
  // varies: tables of both products are read here; only the shared ones have holes
  auto* commun = dynamic_cast<TNetXiCommunProduits*>(netXi);
  {
    IPtr<IErreur> avant;
    if (commun)
      avant = commun->FaireAvantLectureDonnee_PourZYV13();
    else
      netXi->FaireAvantLectureDonnee(avant);
    // An error of this preparation is filed under the table's heading and does not stop the
    // reading of its pages.
    if (avant) AjouterSousErreur(avant, AErreur, enteteErreurs);
  }
  // Set before the pages, since `LireArticle` only raises the counter: with 120 in the header and
  // a record numbered 125, it ends at 125. Set afterwards, it would fall back to 120 and 125 could
  // be given out again.
  if (TXiClientServeur_* xi = netXi->XiObj()) xi->SetCompteurIdent(entete.InfosEntete[0]);
  LirePages(netXi, entete.PremierePage, enteteErreurs, AErreur);
  {
    IPtr<IErreur> apres;
    if (commun)
      apres = commun->FaireApresLectureDonnee_PourZYV13();
    else
      netXi->FaireApresLectureDonnee(apres);
    if (apres) AjouterSousErreur(apres, AErreur, enteteErreurs);
  }
  if (flux->Seek(apresEntete, soBeginning) != apresEntete) LeverEnteteIllisible();
  ADonnee = netXi;
}

void TWinFormatterZYV10::LirePages(TNetXi* ANetXi, int32_t APremierePage, const std::string& AEntete,
                                   IPtr<IErreur>& AErreur) {
  TStream* flux = GetStream();
  const int64_t tailleFichier = flux->Size();
  const int32_t tailleArticle = ANetXi->TailleNetArticle();
  // With records of size 0 the loop over a page would never advance; a table without pages may
  // have that size.
  if (APremierePage > 0 && tailleArticle <= 0) LeverEnteteIllisible();
  TByteDynArray net(static_cast<size_t>(tailleArticle > 0 ? tailleArticle : 0));
  std::set<int32_t> pagesVues;
  // A page number is its byte offset in the file, and zero or a negative number ends the chain.
  for (int32_t page = APremierePage; page > 0;) {
    if (!pagesVues.insert(page).second) LeverEnteteIllisible();  // the chain loops
    TypeEntetePageZYV10 entetePage{};
    if (flux->Seek(page, soBeginning) != page || !LireExact(this, &entetePage, sizeof entetePage))
      LeverEnteteIllisible();
    // The stated page size includes the page header, hence the lower bound below; the sum is in 64
    // bits because an offset near the 32-bit limit would overflow.
    const int64_t fin = static_cast<int64_t>(page) + entetePage.TaillePage;
    if (entetePage.TaillePage < static_cast<int32_t>(sizeof entetePage) || fin > tailleFichier) LeverEnteteIllisible();
    while (flux->Position() < fin) {
      // The records must fill the page exactly. With 100 bytes after the page header and records
      // of 30, three are read and the 10 bytes left raise the exception.
      if (flux->Position() + tailleArticle > fin || !LireExact(this, net.data(), tailleArticle)) LeverEnteteIllisible();
      LireArticle(ANetXi, net, AEntete, AErreur);
    }
    page = entetePage.PageSuivante;
  }
}

void TWinFormatterZYV10::LireArticle(TNetXi* ANetXi, const TByteDynArray& ANet, const std::string& AEntete,
                                     IPtr<IErreur>& AErreur) {
  // varies: tables of both products are read here; only the shared ones have holes
  auto* commun = dynamic_cast<TNetXiCommunProduits*>(ANetXi);
  if (commun ? commun->EstUnTrou_PourZYV13(ANet) : ANetXi->EstNetArticleVide(ANet)) return;
  const std::string& nomDonnee = ANetXi->NomDonnee();
  TXiClientServeur_* xi = ANetXi->XiObj();
  try {
    // A datum without a table object has nowhere to store a record: the conversion gets a nil
    // content and does all the work itself.
    if (!xi) {
      IPtr<IErreur> conversion = ANetXi->DeserialiserArticle_(ANet, nullptr, TypeNetCommande::C);
      if (conversion && !Supports<IErreurAbandonLectureArticle>(conversion))
        AjouterSousErreur(conversion, AErreur, AEntete);
      return;
    }
    // Filled in by `remplir` and used after the creation, to hand the stored record to the step
    // that follows loading.
    const void* place = nullptr;
    auto remplir = [&](void* AContenu) {
      place = AContenu;
      // The defaults go in first, so that fields the conversion does not set have a defined value.
      xi->InitialiserArticle_(AContenu);
      IPtr<IErreur> conversion = ANetXi->DeserialiserArticle_(ANet, AContenu, TypeNetCommande::C);
      if (conversion) {
        // This kind of error only asks for the record to be dropped: it is not reported, but the
        // content is given up as for the others.
        if (!Supports<IErreurAbandonLectureArticle>(conversion)) AjouterSousErreur(conversion, AErreur, AEntete);
        ANetXi->AbandonnerArticle(AContenu);
        return false;
      }
      const uint32_t ident = ANetXi->IdentArticle_(AContenu);
      // An identifier of 0 is an error only in a table whose records have an identifier field; a
      // negative offset means there is none.
      if (ident == 0 && xi->OffsetIdent() >= 0) {
        AjouterSousErreur(NouvelleErreur(FormaterMessage(MsgLireArticleIdentNul, {nomDonnee})), AErreur, AEntete);
        ANetXi->AbandonnerArticle(AContenu);
        return false;
      }
      if (ident > xi->CompteurIdent()) xi->SetCompteurIdent(ident);
      return true;
    };
    // Called for a record already filled that the table then refuses, so the content has to be
    // given up here, as on the failures inside `remplir`.
    auto refuser = [&](void* AContenu) {
      AjouterSousErreur(NouvelleErreur(MsgErreurCreationDoublonZYV10), AErreur, AEntete);
      ANetXi->AbandonnerArticle(AContenu);
    };
    TRemplissagePar remplissage(remplir, refuser);
    const uint32_t numero = xi->CreerArticleEnPlace_(remplissage);
    // 0 means that no record was created; the reason, where one is to be reported, was added by
    // one of the two functions above.
    if (numero == 0) return;
    IPtr<IErreur> apres = ANetXi->FaireApresChargementArticle(ANet.data(), numero, place);
    if (apres) AjouterSousErreur(apres, AErreur, AEntete);
  } catch (const EExceptionLectureFichier&) {
    // Must come before the general handler, which would turn an unreadable file into the error of
    // a single record and let the reading go on. Other exceptions cost only the record at hand.
    throw;
  } catch (const std::exception& e) {
    AjouterSousErreur(NouvelleErreur(e.what()), AErreur, AEntete);
  }
}

// ---------------------------------------------------------------------------------------------------
// Versions 14 to 16

void TCustomNetDataBaseFormatterZYV::TraduireNomNetDonnee(const std::string& ANom, const TypeVersion& AVersion,
                                                          std::string& ANomTraduit) {
  // The same renaming as for version 10, with the fallback of this formatter's own base class.
  ANomTraduit = TraduireNomNetDonneeZYV(ANom, AVersion);
  if (ANomTraduit.empty()) TNetDatabaseFormatter::TraduireNomNetDonnee(ANom, AVersion, ANomTraduit);
}

TEncodage* TCustomNetDataBaseFormatterZYV::EncodageFichier() { return Ansi(); }

TypeClasseFormatSerialisation TWinFormatterZYV14::FormatCommandes() {
  return TFSFichierCommandesPlusFormat::ClasseFormat();
}

// The page must be the one the file was written with: é is the single byte E9 in a Western ANSI
// page and the two bytes C3 A9 in UTF-8.
TEncodage* TWinFormatterZYV16::EncodageFichier() { return EncodageDepuisPageDeCode(PageDeCodeUtf8); }

// ---------------------------------------------------------------------------------------------------
// The list

void TListeNetFormatterClassZYV::Initialiser() {
  // Set first because the reading list below ends with it: the format written must also be among
  // those that can be read.
  FNetFormatterEcriture = ClasseNetFormatter<TWinFormatterZYV16>();
  FNetFormattersClassLecture = {ClasseNetFormatter<TWinFormatterZYV10>(), ClasseNetFormatter<TWinFormatterZYVAvant10>(),
                                ClasseNetFormatter<TWinFormatterZYV14>(), ClasseNetFormatter<TWinFormatterZYV15>(),
                                FNetFormatterEcriture};
}

}  // namespace nv
