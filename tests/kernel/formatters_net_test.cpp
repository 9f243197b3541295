// Database formatters: the header and parameter block byte for byte, the failure table of reading
// with its exceptions and messages, the journal's alias names and its torn tail, the in-place rewrite
// of the parameters, and the choice of the reading class by signature (including a file held
// exclusively by another process).
#include "kernel/formatters_net.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/flux.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/octets.h"
#include "core/support/processus.h"
#include "kernel/commandes_modification.h"
#include "kernel/controle_base.h"
#include "kernel/support/net_donnees_fixtures.h"

namespace nv::test_formatters_net {
namespace {

using ::nv::test::AttendreErreur;
using ::nv::test::Compte;
using ::nv::test::Entier;
using ::nv::test::H;
using ::nv::test::TDetenteurAutreProcessus;

std::string Entete(uint16_t ASignature, const std::string& AVersion = std::string(272, '\0')) {
  return std::string(reinterpret_cast<const char*>(&ASignature), 2) + H("01 00") + AVersion;
}

class TFormatterA : public TNetDatabaseFormatter {
  NV_CLASSE(TFormatterA, TNetDatabaseFormatter)
 public:
  using TNetDatabaseFormatter::TNetDatabaseFormatter;
  static uint16_t SignatureFichier() { return 0x1045; }
  static TypeProduitNorvane GetProduitNorvane() { return PNV_TEST; }
};

class TFormatterB : public TNetDatabaseFormatter {
  NV_CLASSE(TFormatterB, TNetDatabaseFormatter)
 public:
  using TNetDatabaseFormatter::TNetDatabaseFormatter;
  static uint16_t SignatureFichier() { return 0x1045; }
  static TypeProduitNorvane GetProduitNorvane() { return PNV_OUTIL; }
};

class TFormatterSansEntete : public TNetDatabaseFormatter {
  NV_CLASSE(TFormatterSansEntete, TNetDatabaseFormatter)
 public:
  using TNetDatabaseFormatter::TNetDatabaseFormatter;
  static uint16_t SignatureFichier() { return 0x0D0B; }
  static bool GestionEnteteNetBase() { return false; }
};

class TListeTest : public TListeNetFormatterClass {
  NV_CLASSE(TListeTest, TListeNetFormatterClass)
 public:
  explicit TListeTest(std::vector<const TNetFormatterClass*> ALecture) : FLecture(std::move(ALecture)) {}

 protected:
  void Initialiser() override {
    FNetFormatterEcriture = FLecture.empty() ? nullptr : FLecture.front();
    FNetFormattersClassLecture = FLecture;
  }

 private:
  std::vector<const TNetFormatterClass*> FLecture;
};

IPtr<IListeNetFormatterClass> Liste(std::vector<const TNetFormatterClass*> ALecture) {
  return IPtr<IListeNetFormatterClass>(Creer<TListeTest>(std::move(ALecture)));
}

// A file object over a memory file, with no base; it carries a parameter block when asked and
// records the whole rewrites and flushes it is asked for.
class TFichierTest : public TObjetInterfacable, public virtual INetFichierParametres {
  NV_CLASSE(TFichierTest, TObjetInterfacable)
 public:
  TFichierTest(bool AAvecParametres, const std::string& AOctets = std::string())
      : TObjetInterfacable(false), FAvecParametres(AAvecParametres), FFlux(new TStringStream(AOctets)) {
    FFichier = Creer<TFichierReseau>(FFlux, true, nullptr);
  }
  ~TFichierTest() override { FFichier->Free(); }

  std::string Octets() const { return FFlux->DataString(); }
  IPtr<INetFormatter> Formatter(const TNetFormatterClass* AClasse) {
    return IPtr<INetFormatter>(AClasse->Create(this));
  }

  std::string Parametres = "abc";
  int32_t TailleALire = -1;  // bytes LireParametres reads; -1: the whole block
  std::string ParametresLus;
  int32_t Reecritures = 0;
  int32_t Flushs = 0;

  void LireParametres(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override {
    AErreur = nullptr;
    const int32_t n = TailleALire >= 0 ? TailleALire : static_cast<int32_t>(Parametres.size());
    ParametresLus.assign(static_cast<size_t>(n), '\0');
    // varies: the kernel hands its formatter as any formatter
    dynamic_cast<IBinaryFormatter*>(AFormatter)->ReadBuffer(ParametresLus.data(), n);
  }
  void EcrireParametres(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override {
    AErreur = nullptr;
    // varies: the kernel hands its formatter as any formatter
    dynamic_cast<IBinaryFormatter*>(AFormatter)
        ->WriteBuffer(Parametres.data(), static_cast<int32_t>(Parametres.size()));
  }
  void SetFichierDedieParametres(bool) override {}
  bool GetFichierDedieParametres() override { return true; }

  void SetSuffixe(const std::string&) override {}
  std::string GetSuffixe() override { return ".nvb"; }
  std::string GetNomFichier() override { return "/bases/test.nvb"; }
  void SetNomFichier(const std::string&, bool, IPtr<IErreur>&) override {}
  bool LeFichierExiste() override { return true; }
  bool SupprimerFichier() override { return false; }
  TFichierReseau* GetFichier() override { return FFichier; }
  void SetFichier(TFichierReseau* AFichier) override { FFichier = AFichier; }
  TNetBase* GetNetBase() override { return nullptr; }
  int32_t GetNombreDonnees() override { return 0; }
  TCustomNetDonnee* GetNetDonnee(int32_t) override { return nullptr; }
  void CopierFichier(const std::string&, bool, bool, IPtr<IErreur>&) override {}
  void SerialiserFichier(IFormatter*) override {}
  bool ZipperFichier(TCompresseurZip*) override { return false; }
  void CreerFichier(TypeModeOuvertureFichier, IPtr<IErreur>&) override {}
  void OuvrirFichier(TypeModeOuvertureFichier, bool, IPtr<IErreur>&) override {}
  void FermerFichier() override {}
  void Flush() override { ++Flushs; }
  int64_t GetTailleFichier() override { return FFlux->Size(); }
  int32_t GetTailleEntete() override { return TailleEnteteNetFichier; }
  void Lire(IFormatter*, std::vector<std::string>*, IProgression*, IPtr<IErreur>&) override {}
  void Ecrire(IFormatter*, IProgression*, bool, IPtr<IErreur>&) override { ++Reecritures; }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    if (iid == INetFichierParametres::IID && !FAvecParametres) return false;
    return TrouverInterface<INetFichier, INetFichierParametres>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  bool FAvecParametres;
  TStringStream* FFlux;                // owned by the file
  TFichierReseau* FFichier = nullptr;  // owned
};

// Reads a whole file as a file object does: header, data, then the journal; the errors of the data
// and the commands read are returned.
struct TLecture {
  std::vector<std::string> Erreurs;
  std::vector<std::string> Commandes;
};
TLecture Lire(TFichierTest& AFichier, const TNetFormatterClass* AClasse, IContexteSerialisation* AContexte = nullptr) {
  TLecture r;
  IPtr<INetFormatter> f = AFichier.Formatter(AClasse);
  f->SetContexte(AContexte);
  IPtr<IErreur> erreur;
  f->LireEntete(erreur);
  while (f->EstBlocDonnee()) {
    TCustomNetDonnee* donnee = nullptr;
    f->LireDonnee(donnee, erreur);
    if (erreur) r.Erreurs.push_back(erreur->GetMessage());
  }
  // varies: the factory's result
  auto* db = dynamic_cast<TNetDatabaseFormatter*>(f.get());
  if (AClasse->GestionEnteteNetBase() && db->EnteteNetBase().NombreNetDonnees != db->NbNetDonneesLues())
    throw EExceptionLectureStream(IPtr<IResultat>(NouvelleErreur(MsgNombreTablesLues).get()));
  while (f->EstBlocCommande()) {
    TCommandeModification* commande = nullptr;
    f->LireBlocCommande(commande, erreur);
    r.Commandes.push_back(commande->ClassType().Nom);
    commande->Free();
  }
  return r;
}

std::string BlocDonnee(const std::string& ANom, const std::string& AContenu) {
  return Compte("DATA") + Compte(ANom) + Compte("TClasse") + Entier(static_cast<int32_t>(AContenu.size())) + AContenu;
}

}  // namespace

TEST(FormattersNet, HeaderBaseHeaderAndParameterBlockByteForByte) {
  struct Cas {
    const char* Nom;
    const TNetFormatterClass* Classe;
    bool AvecParametres;
    std::string Attendu;
  };
  const std::vector<Cas> cas = {
      {"base header and parameters", ClasseNetFormatter<TFormatterA>(), true,
       Entete(0x1045) + Entier(0) + Compte("PARAM") + Entier(3) + "abc"},
      {"empty file with base header: 280 bytes", ClasseNetFormatter<TFormatterA>(), false, Entete(0x1045) + Entier(0)},
      {"empty file without base header: 276 bytes", ClasseNetFormatter<TFormatterSansEntete>(), false, Entete(0x0D0B)},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    UniqueObjet<TFichierTest> fichier(Creer<TFichierTest>(c.AvecParametres));
    IPtr<IErreur> erreur;
    fichier->Formatter(c.Classe)->EcrireEntete(erreur);
    EXPECT_FALSE(erreur);
    EXPECT_EQ(fichier->Octets(), c.Attendu);
    // And it reads back: the parameters are handed to the file.
    UniqueObjet<TFichierTest> relu(Creer<TFichierTest>(c.AvecParametres, c.Attendu));
    EXPECT_TRUE(Lire(*relu, c.Classe).Erreurs.empty());
    EXPECT_EQ(relu->ParametresLus, c.AvecParametres ? "abc" : "");
  }
}

TEST(FormattersNet, FailureTableGivesItsExceptionsAndMessages) {
  const std::string debut = Entete(0x1045) + Entier(1) + Compte("PARAM") + Entier(3) + "abc";
  struct Cas {
    const char* Nom;
    std::string Octets;
    int32_t TailleALire;
    std::string Message;
  };
  const std::vector<Cas> cas = {
      {"header cannot be read", Entete(0x1045).substr(0, 100), -1,
       "LireEnteteFichier /bases/test.nvb : Erreur chargement"},
      {"base header cannot be read", Entete(0x1045) + H("01"), -1,
       "LireEnteteFichier /bases/test.nvb : Erreur chargement"},
      {"parameter tag", Entete(0x1045) + Entier(0) + Compte("PARAX") + Entier(0), -1,
       "LireEnteteFichier /bases/test.nvb : Erreur chargement"},
      {"parameter size mismatch", debut + BlocDonnee("X", ""), 2,
       "LireEnteteFichier /bases/test.nvb : Erreur chargement"},
      {"datum size mismatch", debut + Compte("DATA") + Compte("X") + Compte("C") + Entier(50) + "ab", -1,
       "Différence de taille écrite et lue de la netdonnee X"},
      {"number of data", debut + BlocDonnee("X", "") + BlocDonnee("Y", ""), -1,
       "Nombre de tables lues inférieur au nombre de tables écrites"},
      {"command that is not a command", debut + BlocDonnee("X", "") + Compte("CMD") + Entier(7) + Compte("NIL"), -1,
       "LireCommande /bases/test.nvb : Erreur chargement"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    UniqueObjet<TFichierTest> fichier(Creer<TFichierTest>(true, c.Octets));
    fichier->TailleALire = c.TailleALire;
    AttendreErreur<EExceptionLectureStream>([&] { Lire(*fichier, ClasseNetFormatter<TFormatterA>()); }, c.Message);
  }
}

TEST(FormattersNet, UnknownDatumIsSkippedAndNamedInTheError) {
  const std::string octets =
      Entete(0x1045) + Entier(2) + BlocDonnee("ANCIENNE", "0123456789") + BlocDonnee("AUTRE", "");
  UniqueObjet<TFichierTest> fichier(Creer<TFichierTest>(false, octets));
  const TLecture lu = Lire(*fichier, ClasseNetFormatter<TFormatterA>());
  EXPECT_EQ(lu.Erreurs,
            (std::vector<std::string>{
                "La netdonnee ANCIENNE est écrite dans le fichier mais n'est plus connue (peut-être normal)",
                "La netdonnee AUTRE est écrite dans le fichier mais n'est plus connue (peut-être normal)"}));
}

TEST(FormattersNet, JournalStoresAliasNamesAndATornTailIsReportedAfterTheCompleteCommands) {
  ::nv::test::DeclarerClassesCommandesTest();
  UniqueObjet<::nv::test::TNetDonneeParametresTest> parametres(Creer<::nv::test::TNetDonneeParametresTest>(nullptr));
  IPtr<IContexteSerialisation> contexte(Creer<TContexteSerialisation>());
  contexte->SetObjetConnu("PARAMBASE", parametres.get());
  const std::string tete = Entete(0x1045) + Entier(0);
  UniqueObjet<TFichierTest> fichier(Creer<TFichierTest>(false, tete));
  {
    IPtr<INetFormatter> f = fichier->Formatter(ClasseNetFormatter<TFormatterA>());
    for (int i = 0; i < 2; ++i) {
      UniqueObjet<TCommandeModificationParametreBase> commande(Creer<TCommandeModificationParametreBase>(
          parametres.get(), "GRILLE", 12 + i, std::vector<TCustomParametre*>{}));
      IPtr<IErreur> erreur;
      f->EcrireCommande(commande.get(), erreur);
    }
  }
  const std::string champs = Compte("PARAMBASE") + Compte("GRILLE");
  const std::string bloc0 = Compte("CMD") + Entier(static_cast<int32_t>(Compte("MP").size() + champs.size() + 8)) +
                            Compte("MP") + champs + Entier(12) + Entier(0);
  const std::string octets = fichier->Octets();
  ASSERT_EQ(octets.substr(0, tete.size() + bloc0.size()), tete + bloc0);
  UniqueObjet<TFichierTest> relu(Creer<TFichierTest>(false, octets));
  EXPECT_EQ(Lire(*relu, ClasseNetFormatter<TFormatterA>(), contexte.get()).Commandes,
            (std::vector<std::string>{"TCommandeModificationParametreBase", "TCommandeModificationParametreBase"}));
  // A complete block whose command leaves a byte unread is corrupt, not torn.
  const std::string contenu0 = bloc0.substr(11);
  UniqueObjet<TFichierTest> corrompu(Creer<TFichierTest>(
      false, tete + Compte("CMD") + Entier(static_cast<int32_t>(contenu0.size() + 1)) + contenu0 + "z"));
  AttendreErreur<EExceptionLectureStream>([&] { Lire(*corrompu, ClasseNetFormatter<TFormatterA>(), contexte.get()); },
                                          "LireCommande /bases/test.nvb : Erreur chargement");
  // Cut inside the second block: the first command is read, then the torn tail is reported.
  const int64_t debutSecond = static_cast<int64_t>(tete.size() + bloc0.size());
  UniqueObjet<TFichierTest> tronque(Creer<TFichierTest>(false, octets.substr(0, octets.size() - 3)));
  IPtr<INetFormatter> f = tronque->Formatter(ClasseNetFormatter<TFormatterA>());
  f->SetContexte(contexte.get());
  IPtr<IErreur> erreur;
  f->LireEntete(erreur);
  EXPECT_FALSE(f->EstBlocDonnee());
  ASSERT_TRUE(f->EstBlocCommande());
  TCommandeModification* commande = nullptr;
  f->LireBlocCommande(commande, erreur);
  ASSERT_NE(commande, nullptr);
  commande->Free();
  try {
    f->EstBlocCommande();
    ADD_FAILURE() << "a torn tail must be reported";
  } catch (const EExceptionJournalTronque& e) {
    EXPECT_EQ(e.Position(), debutSecond);
    EXPECT_EQ(e.Message(),
              "LireCommande /bases/test.nvb : commande incomplète à la position " + std::to_string(debutSecond));
  }
}

// The formatter stops at zeros only behind the last block (the room ahead of the journal) and names
// where they start, so that the file's reading does not scan them again; at the end of the stream, and
// over a block written over the room but its first byte, it names none.
TEST(FormattersNet, ZerosBehindTheJournalAreNamedWhereTheyStart) {
  const std::string tete = Entete(0x1045) + Entier(0);
  const std::string bloc = Compte("CMD") + Entier(4) + "abcd";
  const auto debut = static_cast<int64_t>(tete.size() + bloc.size());
  struct Cas {
    const char* Nom;
    std::string Octets;
    int64_t Zeros;  // where the formatter names zeros; -2: it raises a torn tail there
  };
  const std::vector<Cas> cas = {
      {"zeros behind the journal", tete + bloc + std::string(70000, '\0'), debut},
      {"one zero", tete + bloc + std::string(1, '\0'), debut},
      {"no room", tete + bloc, -1},
      {"a block over the room but its first byte", tete + bloc + std::string(1, '\0') + bloc.substr(1) + "\0\0", -2},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    UniqueObjet<TFichierTest> fichier(Creer<TFichierTest>(false, c.Octets));
    IPtr<INetFormatter> f = fichier->Formatter(ClasseNetFormatter<TFormatterA>());
    // varies: the factory's result
    auto* db = dynamic_cast<TNetDatabaseFormatter*>(f.get());
    IPtr<IErreur> erreur;
    f->LireEntete(erreur);
    EXPECT_FALSE(f->EstBlocDonnee());
    ASSERT_TRUE(f->EstBlocCommande());
    EXPECT_EQ(db->DebutZerosFinaux(), -1);
    db->GetStream()->Seek(debut, soBeginning);
    if (c.Zeros == -2) {
      EXPECT_THROW(f->EstBlocCommande(), EExceptionJournalTronque);
      EXPECT_EQ(db->DebutZerosFinaux(), -1);
      continue;
    }
    EXPECT_FALSE(f->EstBlocCommande());
    EXPECT_EQ(db->DebutZerosFinaux(), c.Zeros);
    EXPECT_EQ(db->GetStream()->Position(), debut);
  }
}

TEST(FormattersNet, DamagedFilesAreReadWithAnErrorNeverACrash) {
  ::nv::test::DeclarerClassesCommandesTest();
  UniqueObjet<::nv::test::TNetDonneeParametresTest> parametres(Creer<::nv::test::TNetDonneeParametresTest>(nullptr));
  IPtr<IContexteSerialisation> contexte(Creer<TContexteSerialisation>());
  contexte->SetObjetConnu("PARAMBASE", parametres.get());
  const std::string commande = Compte("MP") + Compte("PARAMBASE") + Compte("GRILLE") + Entier(12) + Entier(0);
  const std::string base = Entete(0x1045) + Entier(1) + Compte("PARAM") + Entier(3) + "abc" + BlocDonnee("X", "12345") +
                           Compte("CMD") + Entier(static_cast<int32_t>(commande.size())) + commande;
  std::mt19937 aleatoire(1213);
  for (int tour = 0; tour < 2000; ++tour) {
    std::string octets = base;
    for (int i = 0, n = 1 + static_cast<int>(aleatoire() % 3); i < n && !octets.empty(); ++i) {
      const size_t position = aleatoire() % octets.size();
      if (aleatoire() % 2)
        octets[position] = static_cast<char>(aleatoire());
      else
        octets.resize(position);
    }
    SCOPED_TRACE(tour);
    UniqueObjet<TFichierTest> fichier(Creer<TFichierTest>(true, octets));
    try {
      Lire(*fichier, ClasseNetFormatter<TFormatterA>(), contexte.get());
    } catch (const Exception&) {
    }
  }
}

TEST(FormattersNet, ParameterRewriteInPlaceOrWholeFileWhenTheSizeChanges) {
  const std::string reste = BlocDonnee("X", "contenu") + Compte("CMD") + Entier(1) + "c";
  const std::string depart = Entete(0x1045) + Entier(1) + Compte("PARAM") + Entier(3) + "abc" + reste;
  UniqueObjet<TFichierTest> fichier(Creer<TFichierTest>(true, depart));
  IPtr<INetFormatter> f = fichier->Formatter(ClasseNetFormatter<TFormatterA>());
  // varies: the factory's result
  auto* db = dynamic_cast<TNetFormatter*>(f.get());
  f->GetStream()->Seek(300, soBeginning);
  fichier->Parametres = "xyz";
  IPtr<IErreur> erreur;
  db->EcrireParametresBases(erreur);
  EXPECT_FALSE(erreur);
  // The header is rewritten with the base header of this (base-less) file: 0 data.
  EXPECT_EQ(fichier->Octets(), Entete(0x1045) + Entier(0) + Compte("PARAM") + Entier(3) + "xyz" + reste);
  EXPECT_EQ(fichier->Reecritures, 0);
  EXPECT_EQ(fichier->Flushs, 1);
  EXPECT_EQ(f->GetStream()->Position(), 300);
  fichier->Parametres = "wxyz";
  db->EcrireParametresBases(erreur);
  EXPECT_EQ(fichier->Reecritures, 1) << "one byte more rewrites the whole file";
  EXPECT_EQ(fichier->Flushs, 2);
}

TEST(FormattersNet, ReadingClassChosenBySignature) {
  const TNetFormatterClass* a = ClasseNetFormatter<TFormatterA>();
  const TNetFormatterClass* b = ClasseNetFormatter<TFormatterB>();
  const TNetFormatterClass* zero = ClasseNetFormatter<TNetDatabaseFormatter>();
  struct Cas {
    const char* Nom;
    std::string Octets;
    std::vector<const TNetFormatterClass*> Lecture;
    const TNetFormatterClass* Attendue;
  };
  const std::vector<Cas> cas = {
      {"1-byte file reads as signature 0", H("45"), {a, zero}, zero},
      {"1-byte file and no class of signature 0", H("45"), {a, b}, nullptr},
      {"first of two classes of one signature", Entete(0x1045), {b, a}, b},
      {"the other order", Entete(0x1045), {a, b}, a},
      {"signature no class claims", Entete(0x7777), {a, b, zero}, nullptr},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TStringStream flux(c.Octets);
    IPtr<IBinaryFormatter> f(Creer<TBinaryFormatter>(nullptr, false, &flux, false));
    auto liste = Liste(c.Lecture);
    // varies: the factory's result
    EXPECT_EQ(dynamic_cast<TListeTest*>(liste.get())->ClasseLectureFormatter(f.get(), ".nvb"), c.Attendue);
  }
}

TEST(FormattersNet, VersionOfAFileByNameAndByFormatter) {
  ::nv::test::DossierTemporaire dossier;
  std::string version(272, '\0');
  version[0] = 3;
  version.replace(1, 3, "SRV");
  version.replace(256, 4, Entier(7));
  const std::string bon = dossier.Ecrire("bon.nvb", Entete(0x1045, version) + Entier(0));
  const std::string inconnu = dossier.Ecrire("inconnu.nvb", Entete(0x7777));
  const std::string court = dossier.Ecrire("court.nvb", Entete(0x1045).substr(0, 100));
  auto liste = Liste({ClasseNetFormatter<TFormatterA>()});
  const TNetFormatterClass* classe = nullptr;
  TypeVersion v{};
  TypeProduitNorvane produit = PNV_NONASSIGNE;
  EXPECT_EQ(liste->InfosVersionFichierParNom(dossier / "absent.nvb", classe, v, produit), -3);
  EXPECT_EQ(liste->InfosVersionFichierParNom(inconnu, classe, v, produit), -1);
  EXPECT_EQ(classe, nullptr);
  EXPECT_EQ(liste->InfosVersionFichierParNom(court, classe, v, produit), -1);
  EXPECT_EQ(classe, ClasseNetFormatter<TFormatterA>());
  EXPECT_EQ(liste->InfosVersionFichierParNom(bon, classe, v, produit), 1);
  EXPECT_EQ(produit, PNV_TEST);
  EXPECT_EQ(NomApplicationEnString(v), "SRV");
  EXPECT_EQ(v.NoVersion, 7u);

  // A header that cannot be read leaves the stream where it was.
  TStringStream flux(Entete(0x1045).substr(0, 100));
  IPtr<IBinaryFormatter> f(Creer<TBinaryFormatter>(nullptr, false, &flux, false));
  flux.Seek(42, soBeginning);
  EXPECT_EQ(liste->InfosVersionFichierParFormatter(f.get(), ".nvb", classe, v, produit), -1);
  EXPECT_EQ(flux.Position(), 42);

  // Held exclusively by another process: -2.
  {
    TDetenteurAutreProcessus exclusif([&](const std::function<void()>& ATenir) {
      TFichierReseau tenu(bon, GOF_LectureEcritureExclusive, nullptr, false, false, false);
      ATenir();
    });
    ASSERT_TRUE(exclusif.Tient());
    EXPECT_EQ(liste->InfosVersionFichierParNom(bon, classe, v, produit), -2);
  }
  EXPECT_EQ(liste->InfosVersionFichierParNom(bon, classe, v, produit), 1);
}

}  // namespace nv::test_formatters_net
