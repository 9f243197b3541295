// Net tables: reading a datum, its stored articles one by one or in series into the in-memory table,
// behind their markers (see net_donnees.h).
#include <algorithm>
#include <array>
#include <cstring>
#include <exception>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/binary_formatter.h"
#include "core/exceptions_serialisables.h"
#include "core/flux.h"
#include "core/octets.h"
#include "kernel/internal/net_donnees_outils.h"
#include "kernel/net_donnees.h"
#include "kernel/remplissage_lots.h"
#include "kernel/xi_client_serveur.h"

namespace nv {

using namespace internal;

namespace {

// The article marker read (ALu false when it could not be read): true for a written article, false
// with the error for one never written; anything else raises.
bool VerifierCanary(uint32_t ACanary, bool ALu, const std::string& ANomDonnee, IPtr<IErreur>& AErreur) {
  if (ACanary == CanaryArticleEcrit && ALu) return true;
  if (!ALu || ACanary != CanaryArticleNonEcrit)
    LeverAvecErreur<EExceptionLectureFichier>(Texte(MsgCanaryNonVerifie, {ANomDonnee}));
  AErreur = NouvelleErreur(Texte(MsgArticleNonEcrit, {ANomDonnee}));
  return false;
}

// Raised by VoirTableChargee through the conversion up to its series, which reads the article again in
// the next one. Not a std::exception: no conversion takes it for an error of its own.
struct TArticleAReprendre {};

}  // namespace

void TNetXi::VoirTableChargee() const {
  if (FRemplisEnAttente > 0) throw TArticleAReprendre{};
}

void TNetXi::LireDonnees(IFormatter* AFormatter, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  if (!AFormatter) return;
  const std::string entete = Texte(MsgLireDonneeErreurChargement, {NomDonnee()});
  TBoucleArticles boucle(this, AFormatter);
  // Room for the articles at once, for no more than the bytes left can hold (the count is the file's).
  // A table stored field by field is counted at its net record's size, about what its stored fields
  // take: room made once for most of its articles, the rest, if any, made as they come.
  if (FXi && FNbArticles > 0 && (FInfosArticle.TailleNetArticlePersistanteFixe || TailleNetArticle() > 0)) {
    const int64_t parArticle = std::max(1, TailleNetArticle() + (FInfosArticle.GestionCanaryArticle ? 4 : 0));
    FXi->PrevoirCreations(
        static_cast<uint32_t>(std::min<int64_t>(FNbArticles, OctetsRestants(AFormatter) / parArticle)));
  }
  // A series may have to read an article again (VoirTableChargee): from its stream when not in place.
  if (FXi && LectureEnSerie() && AFormatter->GetStream()) {
    for (int32_t i = 0; i < FNbArticles;)
      i += LireArticlesEnSerie(AFormatter, FGestionCleEtrangereALaPosition.get(), FNbArticles - i, AErreur, entete);
    return;
  }
  for (int32_t i = 0; i < FNbArticles; ++i) {
    IPtr<IErreur> erreur = LireArticle(AFormatter, FGestionCleEtrangereALaPosition.get());
    if (erreur) AjouterSousErreur(erreur, AErreur, entete);
  }
}

namespace {

// The articles read in one series at most.
constexpr int32_t TailleSerieLue = 512;
// How far ahead of the article being copied the block's bytes are fetched (CopierLot).
constexpr int64_t DistanceLectureAvance = 2048;

// A record of ATaille bytes copied, in line for the usual sizes of small records.
[[gnu::always_inline]] inline void CopierRecord(void* ACible, const uint8_t* ASource, size_t ATaille) {
  switch (ATaille) {
    case 8: std::memcpy(ACible, ASource, 8); return;
    case 12: std::memcpy(ACible, ASource, 12); return;
    case 16: std::memcpy(ACible, ASource, 16); return;
    case 24: std::memcpy(ACible, ASource, 24); return;
    case 32: std::memcpy(ACible, ASource, 32); return;
    default: std::memcpy(ACible, ASource, ATaille);
  }
}

// The heading of an article's conversion errors.
std::string EnteteConversion(const TNetXi& ATable) {
  return Texte(MsgLireArticleErreurConvertion, {ATable.NomDonnee()});
}

}  // namespace

// What each article of a series read (LireArticlesEnSerie) leaves until the series is in the table.
// Position and Contenu are set when the article is read (Remplir), its number when it is created: the
// arrays are not cleared beforehand (nothing here has a constructor to run for them). A series that
// copies its records (CopierLot) sets Position, Net and Contenu only when the end of the series reads
// them (stored positions, after-load work).
struct TNetXi::TArticleLu {
  const uint8_t* Octets;  // the stored bytes (Net)
  size_t Taille;
  int64_t Position;
  const void* Contenu;
  TOctetsNetArticle Net() const { return {Octets, Taille}; }
  void SetNet(TOctetsNetArticle ANet) {
    Octets = ANet.data();
    Taille = ANet.size();
  }
};

// The errors of a series' articles, kept apart from them: few articles have any. By rank, in rank
// order.
struct TNetXi::TErreursLues {
  std::vector<std::pair<int32_t, IPtr<IErreur>>> ParRang;

  // The error of the article of rank ARang (null when it has none yet), to add to.
  IPtr<IErreur>& De(int32_t ARang) {
    if (ParRang.empty() || ParRang.back().first < ARang) return ParRang.emplace_back(ARang, nullptr).second;
    auto i = std::lower_bound(ParRang.begin(), ParRang.end(), ARang,
                              [](const auto& AErreur, int32_t ARangCherche) { return AErreur.first < ARangCherche; });
    if (i->first != ARang) i = ParRang.emplace(i, ARang, nullptr);
    return i->second;
  }
  // Keeps AErreur (when set) as the error of the article of rank ARang, read just now: an article is
  // read once in a series, and has none yet.
  void Garder(int32_t ARang, IPtr<IErreur>&& AErreur) {
    if (AErreur) De(ARang) = std::move(AErreur);
  }
  // The error of the article of rank ARang goes (it is read again).
  void Oublier(int32_t ARang) {
    std::erase_if(ParRang, [ARang](const auto& AErreur) { return AErreur.first == ARang; });
  }
};

// The filler of a series read (LireArticlesEnSerie): each article's marker and stored bytes read from
// the block in place or from the stream, and converted into the new article's record.
class TNetXi::TSerieLue final : public TRemplissageParLots {
 public:
  TSerieLue(TNetXi& ATable, IFormatter* AFormatter, TBinaryFormatter* AConcret, TStream* ALecture, TStream* AFlux,
            std::array<TArticleLu, TailleSerieLue>& ALus, TErreursLues& AErreurs)
      : T(ATable),
        F(AFormatter),
        Concret(AConcret),
        Lecture(ALecture),
        Flux(AFlux),
        Lus(ALus),
        Erreurs(AErreurs),
        AvecApres(ATable.AvecApresChargement()),
        EcritChaqueChamp(ATable.ConversionEcritChaqueChamp()),
        Copie(ATable.NetArticleCopiable()) {}

  bool Remplir(int32_t ARang, void* AContenu) override {
    TArticleLu& lu = Lus[static_cast<size_t>(ARang)];
    lu.Position = -1;
    lu.Contenu = nullptr;
    Dernier = ARang;
    // The article a run left to be read again ends the series unread.
    if (AReprendre) return false;
    FinSerie = false;
    DebutEnBloc = Lus_;
    DebutFlux = -1;
    if (!LireEnBloc(ARang, lu)) {
      DebutFlux = Lecture->Position();
      lu.Position = Flux ? DebutFlux : -1;
      IPtr<IErreur> erreur;
      const bool ecrit = T.LireCanaryArticle(F, Concret, erreur);
      Erreurs.Garder(ARang, std::move(erreur));
      if (!ecrit) return false;
      lu.SetNet(T.LireNetArticle_(F, T.FBufferNetArticle));
      // Bytes that are not in place are gone with the next article: when the after-load work reads
      // them, the series ends with this one; else they are not needed once the record is converted.
      FinSerie = AvecApres && lu.Octets == T.FBufferNetArticle.data();
    } else if (!lu.Octets) {
      return false;  // an article never written
    }
    return Convertir(ARang, lu, AContenu);
  }
  // The written articles whose record is whole in the block, one after the other, as Remplir reads
  // them there (Continuer stays true for them).
  [[gnu::flatten]] int32_t RemplirLot(int32_t ARang, void* const* AContenus, int32_t ANombre, bool* ARemplis,
                                      int32_t& AFaits) override {
    AFaits = 0;
    if (!Bloc) return 0;
    if (Copie) return CopierLot(ARang, AContenus, ANombre, ARemplis, AFaits);
    // The block's bounds in registers; the position read (Lus_), the rank (Dernier) and AFaits
    // follow each article, for an exception to leave them right.
    const uint8_t* const bloc = Bloc;
    const int64_t fin = FinBloc, debut = Debut;
    const int64_t marqueur = Canary ? 4 : 0;
    const int64_t pas = marqueur + Taille;
    const auto taille = static_cast<size_t>(Taille);
    TArticleLu* const lus = Lus.data() + ARang;
    FinSerie = false;
    int64_t position = Lus_;
    for (int32_t i = 0; i < ANombre; ++i) {
      if (fin - position < pas || (marqueur && LirePetitBoutiste<uint32_t>(bloc + position) != CanaryArticleEcrit))
        break;
      TArticleLu& lu = lus[i];
      lu.Position = debut >= 0 ? debut + position : -1;
      lu.Contenu = nullptr;
      lu.Octets = bloc + position + marqueur;
      lu.Taille = taille;
      DebutEnBloc = position;
      DebutFlux = -1;
      position += pas;
      Lus_ = position;
      Dernier = ARang + i;
      ARemplis[i] = Convertir(ARang + i, lu, AContenus[i]);
      if (AReprendre) break;  // Remplir is asked for it next, and ends the series
      AFaits = i + 1;
    }
    return AFaits;
  }
  // RemplirLot when the stored records are the in-memory ones (Copie): each is copied into its new
  // record, its ident checked as the conversion would. Nothing here can fail or look into the table:
  // an article this path does not take (a first byte of 0xFF, perhaps an empty slot; ident 0; an ident
  // beyond the counter, which the conversion raises the counter to and may signal) ends the run before
  // it is touched, for Remplir. An article's position, bytes and record are noted only when the end of
  // the series reads them (the stored positions, the after-load work).
  int32_t CopierLot(int32_t ARang, void* const* AContenus, int32_t ANombre, bool* ARemplis, int32_t& AFaits) {
    const uint8_t* const bloc = Bloc;
    const int64_t fin = FinBloc, debut = Debut;
    const int64_t marqueur = Canary ? 4 : 0;
    const int64_t pas = marqueur + Taille;
    const auto taille = static_cast<size_t>(Taille);
    const TXiClientServeur_& xi = *T.FXi;
    const int32_t offsetIdent = xi.OffsetIdent();
    const uint32_t compteur = xi.CompteurIdent();
    const bool noter = Flux || AvecApres;
    TArticleLu* const lus = Lus.data() + ARang;
    FinSerie = false;
    int64_t position = Lus_;
    int32_t i = 0;
    for (; i < ANombre; ++i) {
      if (fin - position < pas || (marqueur && LirePetitBoutiste<uint32_t>(bloc + position) != CanaryArticleEcrit))
        break;
      // The bytes some way ahead are fetched while this article is copied: the block's pages are
      // apart in memory, which the processor's own fetching ahead does not cross.
      if (fin - position > DistanceLectureAvance) __builtin_prefetch(bloc + position + DistanceLectureAvance);
      const uint8_t* const net = bloc + position + marqueur;
      if (net[0] == 0xFF) break;
      if (offsetIdent >= 0) {
        uint32_t ident = 0;
        std::memcpy(&ident, net + offsetIdent, sizeof ident);
        if (ident == 0 || ident > compteur) break;
      }
      CopierRecord(AContenus[i], net, taille);
      if (noter) {
        TArticleLu& lu = lus[i];
        lu.Position = debut >= 0 ? debut + position : -1;
        lu.Contenu = AContenus[i];
        lu.Octets = net;
        lu.Taille = taille;
      }
      ARemplis[i] = true;
      position += pas;
    }
    Lus_ = position;
    Remplis += i;
    if (i > 0) Dernier = ARang + i - 1;
    AFaits = i;
    return i;
  }
  // The article's record from its stored bytes (false: an empty slot, or the article is dropped;
  // AReprendre: its conversion asked for the articles before it in the table, and it is to be read
  // again, the stream back at its start).
  [[gnu::always_inline]] bool Convertir(int32_t ARang, TArticleLu& lu, void* AContenu) {
    if (T.EstNetArticleVide(lu.Net())) return false;
    lu.Contenu = AContenu;
    T.FRemplisEnAttente = Remplis;
    // An error that escapes with a failure of the file is not the article's: the series ends there.
    IPtr<IErreur> erreur;
    try {
      const bool rempli = T.ConvertirArticleLu(lu.Net(), AContenu, EcritChaqueChamp, erreur);
      Remplis += rempli;
      Erreurs.Garder(ARang, std::move(erreur));
      return rempli;
    } catch (const TArticleAReprendre&) {
      Reprendre(ARang, lu, AContenu);
      return false;
    } catch (const EExceptionLectureFichier&) {
      throw;
    } catch (const EExceptionDeserialisationArticle& e) {
      IPtr<IResultat> r = e.GetResultat();
      AjouterSousErreur(r ? static_cast<IInterface*>(r.get()) : NouvelleErreur(e.Message()).get(), erreur,
                        EnteteConversion(T));
    } catch (const std::exception& e) {
      AjouterSousErreur(NouvelleErreur(e.what()), erreur, EnteteConversion(T));
    }
    Erreurs.Garder(ARang, std::move(erreur));
    return false;
  }
  void Refuser(int32_t ARang, void* AContenu) override {
    AjouterSousErreur(NouvelleErreur(Texte(MsgLireArticleErreurCreation, {T.NomDonnee()})), Erreurs.De(ARang),
                      EnteteConversion(T));
    T.AbandonnerArticle(AContenu);
  }
  bool Continuer(int32_t) override { return !FinSerie; }

  // The article whose conversion was cut off is given up as if never read: its record and errors go,
  // the reading goes back to its start, and the series ends before it.
  void Reprendre(int32_t ARang, TArticleLu& lu, void* AContenu) {
    T.AbandonnerArticle(AContenu);
    Erreurs.Oublier(ARang);
    lu.Contenu = nullptr;
    lu.Position = -1;
    if (DebutFlux >= 0) {
      Lecture->Seek(DebutFlux, soBeginning);
    } else {
      Lus_ = DebutEnBloc;
    }
    AReprendre = true;
    FinSerie = true;
  }
  // The count of ranks read: an article to read again is not.
  int32_t RangsLus(int32_t ARangs) const { return ARangs - (AReprendre ? 1 : 0); }

  // The series' bytes seen in place in the memory stream (when the records have a fixed size and
  // the formatter reads its stream directly): the articles are read from them, and the stream is
  // moved past what was read once, at the end of the series (or before an error leaves it).
  void OuvrirBloc() {
    if (!Concret || !T.FInfosArticle.TailleNetArticlePersistanteFixe) return;
    const int64_t reste = Concret->ResteEnPlace();
    if (reste <= 0) return;
    Bloc = Concret->VoirEnPlace(static_cast<int32_t>(std::min<int64_t>(reste, INT32_MAX)));
    FinBloc = Bloc ? std::min<int64_t>(reste, INT32_MAX) : 0;
    Debut = Bloc && Flux ? Flux->Position() : -1;
    Taille = T.TailleNetArticle();
    Canary = T.FInfosArticle.GestionCanaryArticle;
  }
  // Moves the stream past the bytes read from the block; the block is closed.
  void FermerBloc() {
    if (Bloc && Lus_ > 0) Concret->LireEnPlace(static_cast<int32_t>(Lus_));
    Bloc = nullptr;
    Lus_ = 0;
  }

  int32_t Dernier = -1;
  bool AReprendre = false;

 private:
  // The article's marker and record from the block: false when the block is closed or the article
  // does not fit in it (the block is then closed and the article read from the stream). An article
  // never written has no record (its Net is empty, its error set).
  bool LireEnBloc(int32_t ARang, TArticleLu& ALu) {
    if (!Bloc) return false;
    const int64_t reste = FinBloc - Lus_;
    // A marker other than a written article's is read alone (its check decides what follows).
    const bool complet =
        Canary ? reste >= 4 && (LirePetitBoutiste<uint32_t>(Bloc + Lus_) != CanaryArticleEcrit || reste - 4 >= Taille)
               : reste >= Taille;
    if (!complet) {
      FermerBloc();
      return false;
    }
    ALu.Position = Debut >= 0 ? Debut + Lus_ : -1;
    ALu.SetNet({});
    if (Canary) {
      const uint32_t canary = LirePetitBoutiste<uint32_t>(Bloc + Lus_);
      Lus_ += 4;
      if (canary != CanaryArticleEcrit) {
        bool ecrit = false;
        IPtr<IErreur> erreur;
        try {
          ecrit = VerifierCanary(canary, true, T.NomDonnee(), erreur);
        } catch (...) {
          FermerBloc();
          throw;
        }
        Erreurs.Garder(ARang, std::move(erreur));
        if (!ecrit) return true;
      }
    }
    ALu.SetNet({Bloc + Lus_, static_cast<size_t>(Taille)});
    Lus_ += Taille;
    return true;
  }

  TNetXi& T;
  IFormatter* F;
  TBinaryFormatter* Concret;
  TStream* Lecture;  // the stream the formatter reads
  TStream* Flux;     // the same when positions are noted, else nil
  std::array<TArticleLu, TailleSerieLue>& Lus;
  TErreursLues& Erreurs;
  const bool AvecApres;         // the table has after-load work (it reads the article's stored bytes)
  const bool EcritChaqueChamp;  // the conversion writes every field of the record
  const bool Copie;             // the stored records are copied as they are (NetArticleCopiable)
  bool FinSerie = false;
  const uint8_t* Bloc = nullptr;
  int64_t FinBloc = 0, Lus_ = 0, Debut = -1;
  int32_t Taille = 0;
  bool Canary = false;
  // Where the article being read starts: in the stream (-1 when it was read from the block), in the
  // block; and how many of the series were filled before it.
  int64_t DebutFlux = -1, DebutEnBloc = 0;
  int32_t Remplis = 0;
};

void TNetXi::TerminerSerieLue(TArticleLu* ALus, TErreursLues& AErreurs, const uint32_t* ANumeros, int32_t ARangs,
                              IGestionCleEtrangereALaPosition* AGestionCle, IPtr<IErreur>& AErreur,
                              const std::string& AEntete) {
  const bool apresChargement = AvecApresChargement();
  auto erreurs = AErreurs.ParRang.begin();
  const auto finErreurs = AErreurs.ParRang.end();
  // Nothing to do for the articles in the table: only the errors are gathered.
  if (!AGestionCle && !apresChargement) {
    for (; erreurs != finErreurs && erreurs->first < ARangs; ++erreurs)
      if (erreurs->second) AjouterSousErreur(erreurs->second, AErreur, AEntete);
    return;
  }
  for (int32_t r = 0; r < ARangs; ++r) {
    TArticleLu& lu = ALus[r];
    IPtr<IErreur> erreur;
    if (erreurs != finErreurs && erreurs->first == r) erreur = std::move((erreurs++)->second);
    if (const uint32_t numero = ANumeros[r]) {
      if (AGestionCle) AGestionCle->AjouterArticleALaPosition(this, numero, lu.Position);
      if (apresChargement) {
        try {
          IPtr<IErreur> apres = FaireApresChargementArticle(lu.Octets, numero, lu.Contenu);
          if (apres) AjouterSousErreur(apres, erreur, EnteteConversion(*this));
        } catch (const EExceptionLectureFichier&) {
          throw;
        } catch (const std::exception& e) {
          AjouterSousErreur(NouvelleErreur(e.what()), erreur, EnteteConversion(*this));
        }
      }
    }
    if (erreur) AjouterSousErreur(erreur, AErreur, AEntete);
  }
}

int32_t TNetXi::LireArticlesEnSerie(IFormatter* AFormatter, IGestionCleEtrangereALaPosition* AGestionCle,
                                    int32_t ANombre, IPtr<IErreur>& AErreur, const std::string& AEntete) {
  const int32_t nombre = std::min(ANombre, TailleSerieLue);
  // Left as they are: nothing to build or destroy for each series.
  static_assert(std::is_trivially_default_constructible_v<TArticleLu> && std::is_trivially_destructible_v<TArticleLu>);
  std::array<TArticleLu, TailleSerieLue> lus;
  TErreursLues erreurs;
  std::array<uint32_t, TailleSerieLue> numeros;
  TBinaryFormatter* concret = FormatterConcret(AFormatter);
  TStream* lecture = AFormatter->GetStream();
  TStream* flux = AGestionCle ? lecture : nullptr;
  TSerieLue serie(*this, AFormatter, concret, lecture, flux, lus, erreurs);
  int32_t lus_ = 0;
  serie.OuvrirBloc();
  try {
    lus_ = FXi->CreerArticlesEnSerie_(serie, nombre, numeros.data());
  } catch (...) {
    FRemplisEnAttente = 0;
    serie.FermerBloc();
    // The articles before the one that failed are in the table: they are finished as usual.
    TerminerSerieLue(lus.data(), erreurs, numeros.data(), serie.Dernier, AGestionCle, AErreur, AEntete);
    throw;
  }
  FRemplisEnAttente = 0;
  serie.FermerBloc();
  lus_ = serie.RangsLus(lus_);
  TerminerSerieLue(lus.data(), erreurs, numeros.data(), lus_, AGestionCle, AErreur, AEntete);
  return lus_;
}

bool TNetXi::LireCanaryArticle(IFormatter* AFormatter, TBinaryFormatter* AConcret, IPtr<IErreur>& AErreur) {
  if (!FInfosArticle.GestionCanaryArticle) return true;
  uint32_t canary = 0;
  int32_t lu = 4;
  if (const uint8_t* octets = AConcret ? AConcret->LireEnPlace(4) : nullptr)
    canary = LirePetitBoutiste<uint32_t>(octets);
  else
    lu = Transfert([&] { return AFormatter->ReadCardinal(canary); });
  return VerifierCanary(canary, lu >= 0, NomDonnee(), AErreur);
}

bool TNetXi::ConvertirArticleLu(TOctetsNetArticle ANet, void* AContenu, bool AEcritChaqueChamp,
                                IPtr<IErreur>& AErreur) {
  const auto enteteConversion = [this] { return Texte(MsgLireArticleErreurConvertion, {NomDonnee()}); };
  // AContenu is the record of an article object just made (the series' or LireArticle's). It takes the
  // table's set-up of a new record unless the conversion writes each of its fields (a record of another
  // size than the table's is refused by the conversion, the record left as set up).
  if (!AEcritChaqueChamp || ANet.size() != static_cast<size_t>(TailleNetArticle()))
    FXi->InitialiserArticleNeuf_(AContenu);
  IPtr<IErreur> conversion = DeserialiserArticle_(ANet, AContenu, TypeNetCommande::C);
  if (conversion && Supports<IErreurAbandonLectureArticle>(conversion)) {
    if (ANet.data() == FBufferNetArticle.data()) ClearNetArticle(FBufferNetArticle, false, 0);
    return false;
  }
  if (conversion) AjouterSousErreur(conversion, AErreur, enteteConversion());
  const uint32_t ident = IdentArticle_(AContenu);
  if (ident == 0 && FXi->OffsetIdent() >= 0) {
    AjouterSousErreur(NouvelleErreur(Texte(MsgLireArticleIdentNul, {NomDonnee()})), AErreur, enteteConversion());
    AbandonnerArticle(AContenu);
    return false;
  }
  if (ident > FXi->CompteurIdent()) {
    FXi->SetCompteurIdent(ident);
    if (SignalerDesynchronisationIdent())
      AjouterSousErreur(NouvelleErreur(Texte(MsgLireArticleDesynchronisation, {NomDonnee()})), AErreur,
                        Texte(MsgLireArticleWarning, {NomDonnee()}));
  }
  return true;
}

IPtr<IErreur> TNetXi::LireArticle(IFormatter* AFormatter, IGestionCleEtrangereALaPosition* AGestionCle) {
  IPtr<IErreur> erreur;
  // Formatted only when an error needs it: this runs once per stored article.
  const auto enteteConversion = [this] { return Texte(MsgLireArticleErreurConvertion, {NomDonnee()}); };
  int64_t position = -1;
  if (AGestionCle) {
    TStream* flux = AFormatter->GetStream();
    position = flux ? flux->Position() : -1;
  }
  if (!LireCanaryArticle(AFormatter, FormatterConcret(AFormatter), erreur)) return erreur;
  const TOctetsNetArticle net = LireNetArticle_(AFormatter, FBufferNetArticle);
  if (EstNetArticleVide(net)) return nullptr;
  // Without a table the storage class converts the stored article with no record; nothing is created.
  if (!FXi) {
    try {
      IPtr<IErreur> conversion = DeserialiserArticle_(net, nullptr, TypeNetCommande::C);
      if (conversion && !Supports<IErreurAbandonLectureArticle>(conversion))
        AjouterSousErreur(conversion, erreur, enteteConversion());
    } catch (const EExceptionLectureFichier&) {
      throw;
    } catch (const std::exception& e) {
      AjouterSousErreur(NouvelleErreur(e.what()), erreur, enteteConversion());
    }
    return erreur;
  }
  try {
    // The record is made in the new article itself; the table's hooks are asked once it is filled.
    const void* place = nullptr;
    auto remplir = [&](void* AContenu) {
      place = AContenu;
      return ConvertirArticleLu(net, AContenu, ConversionEcritChaqueChamp(), erreur);
    };
    auto refuser = [&](void* AContenu) {
      AjouterSousErreur(NouvelleErreur(Texte(MsgLireArticleErreurCreation, {NomDonnee()})), erreur, enteteConversion());
      AbandonnerArticle(AContenu);
    };
    TRemplissagePar remplissage(remplir, refuser);
    const uint32_t numero = FXi->CreerArticleEnPlace_(remplissage);
    if (numero != 0) {
      if (AGestionCle) AGestionCle->AjouterArticleALaPosition(this, numero, position);
      // The placed article's record is the one filled.
      IPtr<IErreur> apres = FaireApresChargementArticle(net.data(), numero, place);
      if (apres) AjouterSousErreur(apres, erreur, enteteConversion());
    }
  } catch (const EExceptionLectureFichier&) {
    throw;
  } catch (const EExceptionDeserialisationArticle& e) {
    IPtr<IResultat> r = e.GetResultat();
    AjouterSousErreur(r ? static_cast<IInterface*>(r.get()) : NouvelleErreur(e.Message()).get(), erreur,
                      enteteConversion());
  } catch (const std::exception& e) {
    AjouterSousErreur(NouvelleErreur(e.what()), erreur, enteteConversion());
  }
  return erreur;
}

}  // namespace nv
