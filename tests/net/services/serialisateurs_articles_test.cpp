// The serialisers of article numbers between two bases that hold the same articles under other
// numbers: the bytes of a number (fixtures built from the layout), 0, a stale ident after a deletion
// and a new article, a genre without table, a genre past the tables; the genre taken from the call's
// stack image through the shared container; their descriptions byte for byte, read back into the other
// base, and refused when they name nothing bindable; their trace blocks.
#include "net/services/serialisateurs_articles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/support/aller_retour.h"
#include "core/support/octets.h"
#include "kernel/support/base_reseau_fixtures.h"

namespace nv::test_serialisateurs_articles {
namespace {

using namespace ::nv::test;
using nv_test_reseau::Matiere;
using nv_test_reseau::Salle;
using nv_test_reseau::TBaseReseauFixture;
using nv_test_reseau::TypeMatiereTest;

// Notes the blocks and strings that a trace writes.
class TFormatterNotant : public TBinaryFormatter {
  NV_CLASSE(TFormatterNotant, TBinaryFormatter)
 public:
  using TBinaryFormatter::TBinaryFormatter;
  int32_t WriteStartingBlock(const std::string& ANom) override {
    Notes.push_back("<" + ANom);
    return TBinaryFormatter::WriteStartingBlock(ANom);
  }
  int32_t WriteEndingBlock() override {
    Notes.push_back(">");
    return TBinaryFormatter::WriteEndingBlock();
  }
  int32_t WriteString(const std::string& AValeur) override {
    Notes.push_back(AValeur);
    return TBinaryFormatter::WriteString(AValeur);
  }
  std::vector<std::string> Notes;
};

// Base A: subjects of idents 10, 20, 30 at numbers 1, 2, 3 and rooms 7, 8 at 1, 2; base B: the same
// subjects at 3, 1, 2 and the rooms at 2, 1.
class SerialisateursArticles : public ::testing::Test {
 protected:
  SerialisateursArticles() {
    DeclarerSerialisateursArticles();
    for (uint32_t ident : {10u, 20u, 30u}) A.Matieres()->CreerArticle(Matiere(ident, "A"));
    for (uint32_t ident : {20u, 30u, 10u}) B.Matieres()->CreerArticle(Matiere(ident, "B"));
    for (uint32_t ident : {7u, 8u}) A.Salles()->CreerArticle(Salle(ident, 30));
    for (uint32_t ident : {8u, 7u}) B.Salles()->CreerArticle(Salle(ident, 30));
  }

  // A method's two parameters: the genre (a byte, in) and the number (in), with their containers.
  struct Appel {
    IPtr<TListeInfoParametresServiceInvocable> Parametres{Creer<TListeInfoParametresServiceInvocable>()};
    TGestionnaireConteneurs Gestionnaire;
    TInfoParametreServiceInvocable* Genre() const { return Parametres->Parametre(0); }
    TInfoParametreServiceInvocable* Numero() const { return Parametres->Parametre(1); }

    explicit Appel(IPtr<ISerialisateurParametre> ASerialisateurNumero = nullptr) {
      Parametres->SetNombreParametres(2);
      Genre()->FNom = Genre()->FNomComplet = "AGenre";
      Genre()->FModes = ModeEntree;
      Genre()->FOffset = 4;
      Genre()->SetSerialisateur(SerialisateurDeType(TypeValeurDe<uint8_t>(), "AGenre"));
      EXPECT_TRUE(Genre()->Lier(TypeValeurDe<uint8_t>()));
      Numero()->FNom = Numero()->FNomComplet = "ANumero";
      Numero()->FModes = ModeEntree;
      Numero()->FOffset = 8;
      if (ASerialisateurNumero) Numero()->SetSerialisateur(ASerialisateurNumero);
    }
    void Lier() { EXPECT_TRUE(Numero()->Lier(TypeValeurDe<uint32_t>())); }
  };

  IPtr<ISerialisateurParametre> AvecGenre(TBaseReseauFixture& ABase, Appel& AAppel) {
    return TSerialisateurNumeroEtGenreArticle::Nouveau(AAppel.Genre(), {ABase.Matieres(), nullptr, ABase.Salles()});
  }

  // The bytes of number ANumero of genre AGenre, the genre taken from the stack image as a caller's
  // side does.
  std::string Ecrire(IPtr<ISerialisateurParametre> ASerialisateur, Appel& AAppel, uint32_t ANumero,
                     uint8_t AGenre = 0) {
    AAppel.Numero()->SetSerialisateur(ASerialisateur);
    AAppel.Lier();
    TConteneurParametre* conteneur = AAppel.Gestionnaire.GetOrCreate(AAppel.Numero());
    void* image[4] = {nullptr, &AGenre, &ANumero, nullptr};
    AAppel.Numero()->LireAutresParametresSurPileEx(image, 16, conteneur);
    conteneur->Emprunter(&ANumero);
    TMemoryStream flux;
    AAppel.Numero()->ConteneurVersFormateurEx(conteneur, FormatterSur(flux).get(), false);
    AAppel.Numero()->ViderConteneurEx(conteneur, false);
    return Octets(flux);
  }
  uint32_t Lire(IPtr<ISerialisateurParametre> ASerialisateur, Appel& AAppel, const std::string& AOctets) {
    AAppel.Numero()->SetSerialisateur(ASerialisateur);
    AAppel.Lier();
    TConteneurParametre* conteneur = AAppel.Gestionnaire.GetOrCreate(AAppel.Numero());
    TStringStream flux(AOctets);
    AAppel.Numero()->FormateurVersConteneurEx(conteneur, FormatterSur(flux).get(), false);
    EXPECT_EQ(flux.Position(), flux.Size());
    uint32_t numero = *static_cast<uint32_t*>(conteneur->AdresseValeur());
    AAppel.Numero()->ViderConteneurEx(conteneur, false);
    return numero;
  }

  static std::string Description(ISerialisateurParametre* ASerialisateur) {
    TMemoryStream flux;
    FormatterSur(flux)->SerialiserInterface(ASerialisateur, TFSComplet::ClasseFormat());
    return Octets(flux);
  }
  static IPtr<ISerialisateurParametre> LireDescription(const std::string& AOctets, TNetBase* ABase) {
    TStringStream flux(AOctets);
    IPtr<IBinaryFormatter> f = FormatterSur(flux);
    if (ABase) f->SetContexte(ABase->ContexteSerialisation());
    IPtr<ISerialisateurParametre> lu = LireSerialisateurParametre(f.get());
    EXPECT_EQ(flux.Position(), flux.Size());
    return lu;
  }
  static std::string DescriptionGenre(const std::string& ASecond = "") {
    return Compte("TSERIALISATEURNUMEROETGENREARTICLE") + H("00") + Compte("AGenre") + Entier(3) + Compte("MATIERES") +
           Compte(ASecond) + Compte("SALLES");
  }

  TBaseReseauFixture A, B;
};

}  // namespace

TEST_F(SerialisateursArticles, ANumberTravelsAsItsIdentAndComesBackAsTheOtherBasesNumber) {
  struct Cas {
    const char* cas;
    uint32_t numeroA;
    std::string octets;
    uint32_t numeroB;
  };
  const Cas cas[] = {
      {"no article", 0, Entier(0), 0},
      {"the first subject", 1, Entier(10), 3},
      {"the third subject", 3, Entier(30), 2},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.cas);
    Appel ecriture, lecture;
    EXPECT_EQ(Hex(Ecrire(TSerialisateurNumeroArticle::Nouveau(A.Matieres()), ecriture, c.numeroA)), Hex(c.octets));
    EXPECT_EQ(Lire(TSerialisateurNumeroArticle::Nouveau(B.Matieres()), lecture, c.octets), c.numeroB);
  }

  // Subject 2 deleted and another created in its place: the old ident names nothing any more.
  A.Matieres()->DetruireArticle(2);
  Appel apres;
  EXPECT_THROW(Ecrire(TSerialisateurNumeroArticle::Nouveau(A.Matieres()), apres, 2), EExceptionArticleInexistant);
  A.Matieres()->CreerArticle(Matiere(40, "N"));
  const uint32_t nouveau = A.Matieres()->IdentEnNumero(40);
  EXPECT_EQ(Hex(Ecrire(TSerialisateurNumeroArticle::Nouveau(A.Matieres()), apres, nouveau)), Hex(Entier(40)));
  EXPECT_THROW(Lire(TSerialisateurNumeroArticle::Nouveau(A.Matieres()), apres, Entier(20)),
               EExceptionArticleInexistant);
  // Cut short.
  EXPECT_THROW(Lire(TSerialisateurNumeroArticle::Nouveau(A.Matieres()), apres, H("0A 00")), EReadError);
}

TEST_F(SerialisateursArticles, ANumberOfAGenreTravelsAfterItsGenreTranslatedOnlyWhenTheGenreHasATable) {
  struct Cas {
    const char* cas;
    uint8_t genre;
    uint32_t numeroA;
    std::string octets;
    uint32_t numeroB;
  };
  const Cas cas[] = {
      {"a subject", 0, 1, H("00") + Entier(10), 3},
      {"genre 1 has no table: untranslated", 1, 77, H("01") + Entier(77), 77},
      {"a room", 2, 2, H("02") + Entier(8), 1},
      {"no room", 2, 0, H("02") + Entier(0), 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.cas);
    Appel ecriture, lecture;
    EXPECT_EQ(Hex(Ecrire(AvecGenre(A, ecriture), ecriture, c.numeroA, c.genre)), Hex(c.octets));
    EXPECT_EQ(Lire(AvecGenre(B, lecture), lecture, c.octets), c.numeroB);
  }
  // Genre 3 of three tables: refused on both sides, nothing read past it.
  Appel ecriture, lecture;
  EXPECT_THROW(Ecrire(AvecGenre(A, ecriture), ecriture, 1, 3), EServiceInvocable);
  AttendreErreur<EServiceInvocable>([&] { Lire(AvecGenre(B, lecture), lecture, H("03") + Entier(10)); },
                                    "Le genre 3 du paramètre AGenre n'a pas de table (3 genres)");
  // The number and the genre share the genre parameter's container.
  Appel partage;
  partage.Numero()->SetSerialisateur(AvecGenre(A, partage));
  partage.Lier();
  auto* conteneur =
      ConversionDynamique<TConteneurNumeroEtGenreArticle>(partage.Gestionnaire.GetOrCreate(partage.Numero()));
  ASSERT_NE(conteneur, nullptr);
  EXPECT_EQ(conteneur->FConteneurGenreArticle, partage.Gestionnaire.GetOrCreate(partage.Genre()));
}

TEST_F(SerialisateursArticles, DescriptionsReadBackIntoTheOtherBasesTables) {
  Appel appel;
  IPtr<ISerialisateurParametre> genre = AvecGenre(A, appel);
  EXPECT_EQ(Hex(Description(genre.get())), Hex(DescriptionGenre()));
  IPtr<ISerialisateurParametre> lu = LireDescription(DescriptionGenre(), B.NetBase);
  auto* luGenre = ConversionDynamique<TSerialisateurNumeroEtGenreArticle>(lu.get());
  ASSERT_NE(luGenre, nullptr);
  EXPECT_EQ(luGenre->Tables(), (std::vector<TXiClientServeur_*>{B.Matieres(), nullptr, B.Salles()}));
  EXPECT_EQ(luGenre->NomCompletParametreGenre(), "AGenre");
  EXPECT_EQ(luGenre->InfoParametreGenre(), nullptr);
  EXPECT_EQ(Description(lu.get()), DescriptionGenre());
  // Once the method is read, the genre descriptor is found again by its full name.
  TInfosParametresParNomComplet registre;
  appel.Parametres->Enregister(registre);
  luGenre->ResoudreParNomComplet(registre);
  EXPECT_EQ(luGenre->InfoParametreGenre(), appel.Genre());

  const std::string numero = Compte("TSERIALISATEURNUMEROARTICLE") + H("00") + Compte("SALLES");
  EXPECT_EQ(Hex(Description(TSerialisateurNumeroArticle::Nouveau(A.Salles()).get())), Hex(numero));
  IPtr<ISerialisateurParametre> luNumero = LireDescription(numero, B.NetBase);
  ASSERT_TRUE(luNumero);
  EXPECT_EQ(ConversionDynamique<TSerialisateurNumeroArticle>(luNumero.get())->XiClientServeur(), B.Salles());
}

TEST_F(SerialisateursArticles, DescriptionsThatNameNothingBindableAreRefused) {
  UniqueObjet<nv_test_reseau::TXiMatieresReseau> seule(Creer<nv_test_reseau::TXiMatieresReseau>());
  // Writing: a table that is not stored.
  EXPECT_THROW(Description(TSerialisateurNumeroArticle::Nouveau(seule.get()).get()), EFormatterError);
  EXPECT_THROW(Description(TSerialisateurNumeroArticle::Nouveau(nullptr).get()), EFormatterError);

  IPtr<IContexteSerialisation> autreDonnee(Creer<TContexteSerialisation>());
  UniqueObjet<TObjetInterfacable> autre(Creer<TObjetInterfacable>(false));
  autreDonnee->SetObjetConnu("SALLES", autre.get());
  struct Cas {
    const char* cas;
    std::string octets;
    bool avecBase;
  };
  const Cas cas[] = {
      {"a table the base lacks", DescriptionGenre("ABSENTE"), true},
      {"a number of no table", Compte("TSERIALISATEURNUMEROARTICLE") + H("00") + Compte(""), true},
      {"a number of a table the base lacks", Compte("TSERIALISATEURNUMEROARTICLE") + H("00") + Compte("X"), true},
      {"more tables than the bytes left hold",
       Compte("TSERIALISATEURNUMEROETGENREARTICLE") + H("00") + Compte("AGenre") + Entier(0x7FFFFFFF), true},
      {"a negative count", Compte("TSERIALISATEURNUMEROETGENREARTICLE") + H("00") + Compte("AGenre") + Entier(-1),
       true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.cas);
    EXPECT_THROW(LireDescription(c.octets, c.avecBase ? B.NetBase : nullptr), Exception);
  }
  // Read with no base at all (a client listing the services before it holds one): nothing is bound, and
  // the serialiser refuses every value and its description instead.
  IPtr<ISerialisateurParametre> sansBase =
      LireDescription(Compte("TSERIALISATEURNUMEROARTICLE") + H("00") + Compte("SALLES"), nullptr);
  auto* numeroSansBase = ConversionDynamique<TSerialisateurNumeroArticle>(sansBase.get());
  ASSERT_NE(numeroSansBase, nullptr);
  EXPECT_EQ(numeroSansBase->XiClientServeur(), nullptr);
  EXPECT_THROW(Description(sansBase.get()), EFormatterError);
  TMemoryStream sortie;
  EXPECT_THROW(numeroSansBase->ConteneurVersFormateur(nullptr, FormatterSur(sortie).get(), false), EServiceInvocable);
  auto* genreSansBase =
      ConversionDynamique<TSerialisateurNumeroEtGenreArticle>(LireDescription(DescriptionGenre(), nullptr).get());
  ASSERT_NE(genreSansBase, nullptr);
  EXPECT_EQ(genreSansBase->Tables(), (std::vector<TXiClientServeur_*>{nullptr, nullptr, nullptr}));
  // A datum that is no table's storage.
  TStringStream flux(DescriptionGenre());
  IPtr<IBinaryFormatter> f = FormatterSur(flux);
  f->SetContexte(autreDonnee.get());
  autreDonnee->SetObjetConnu("MATIERES", autre.get());
  AttendreErreur<EFormatterError>([&] { LireSerialisateurParametre(f.get()); },
                                  "La donnée MATIERES n'est pas une table");
  // A genre parameter the method does not have.
  IPtr<ISerialisateurParametre> lu = LireDescription(DescriptionGenre(), B.NetBase);
  TInfosParametresParNomComplet vide;
  EXPECT_THROW(lu->ResoudreParNomComplet(vide), EFormatterError);
  // Every cut fails cleanly.
  const std::string octets = DescriptionGenre();
  for (size_t longueur = 0; longueur < octets.size(); ++longueur) {
    SCOPED_TRACE(longueur);
    EXPECT_THROW(LireDescription(octets.substr(0, longueur), B.NetBase), Exception);
  }
}

TEST_F(SerialisateursArticles, TraceBlocks) {
  Appel appel;
  struct Cas {
    IPtr<ISerialisateurParametre> serialisateur;
    std::vector<std::string> notes;
  };
  const Cas cas[] = {
      {TSerialisateurNumeroArticle::Nouveau(A.Matieres()),
       {"<Classe", "TSerialisateurNumeroArticle", ">", "<NomTable", "MATIERES", ">"}},
      {AvecGenre(A, appel),
       {"<Classe", "TSerialisateurNumeroEtGenreArticle", ">", "<InfoParametreGenre", "AGenre", ">", "<Tables", "<Table",
        "MATIERES", ">", "<Table", "NIL", ">", "<Table", "SALLES", ">", ">"}},
      {TSerialisateurArticle::Nouveau(A.Salles()),
       {"<Classe", "TSerialisateurArticle", ">", "<Taille", std::to_string(sizeof(nv_test_reseau::TypeSalleTest)), ">",
        "<NomNetTable", "SALLES", ">"}},
  };
  for (const Cas& c : cas) {
    TMemoryStream flux;
    IPtr<TFormatterNotant> f(Creer<TFormatterNotant>(nullptr, true, &flux, false));
    Supports<ISerialisationTraceInfoInvocation>(c.serialisateur)->TracerInvocation(f.get(), nullptr);
    EXPECT_EQ(f->Notes, c.notes);
  }
}

// A whole record travels in its table's stored layout (subject: ident, code of 8 bytes, group, order)
// and is read back into a record of the other base; its memory is copied and emptied by the table's
// record routines; a record the storage cannot convert raises the storage's error, on either side.
TEST_F(SerialisateursArticles, ARecordTravelsInItsTablesStoredLayout) {
  struct Parametre {
    IPtr<TListeInfoParametresServiceInvocable> Parametres{Creer<TListeInfoParametresServiceInvocable>()};
    TGestionnaireConteneurs Gestionnaire;
    explicit Parametre(TXiClientServeur_* ATable) {
      Parametres->SetNombreParametres(1);
      Info()->FNom = Info()->FNomComplet = "AMatiere";
      Info()->FModes = ModeEntree;
      Info()->SetSerialisateur(TSerialisateurArticle::Nouveau(ATable));
      EXPECT_TRUE(Info()->Lier(TypeValeurDe<TypeMatiereTest>()));
    }
    TInfoParametreServiceInvocable* Info() const { return Parametres->Parametre(0); }
    std::string Ecrire(TypeMatiereTest AArticle) {
      TConteneurParametre* conteneur = Gestionnaire.GetOrCreate(Info());
      conteneur->Emprunter(&AArticle);
      TMemoryStream flux;
      Info()->ConteneurVersFormateurEx(conteneur, FormatterSur(flux).get(), false);
      Info()->ViderConteneurEx(conteneur, false);
      return Octets(flux);
    }
    TypeMatiereTest Lire(const std::string& AOctets) {
      TConteneurParametre* conteneur = Gestionnaire.GetOrCreate(Info());
      TStringStream flux(AOctets);
      Info()->FormateurVersConteneurEx(conteneur, FormatterSur(flux).get(), false);
      EXPECT_EQ(flux.Position(), flux.Size());
      TypeMatiereTest lu = *static_cast<TypeMatiereTest*>(conteneur->AdresseValeur());
      Info()->ViderConteneurEx(conteneur, false);
      return lu;
    }
  };
  const std::string octets = Entier(20) + std::string("MATHS\0\0\0", 8) + Entier(3) + Entier(-4);
  Parametre a(A.Matieres()), b(B.Matieres());
  EXPECT_EQ(Hex(a.Ecrire(Matiere(20, "MATHS", 3, -4))), Hex(octets));
  const TypeMatiereTest lu = b.Lire(octets);
  EXPECT_EQ(lu.Ident, 20u);
  EXPECT_EQ(lu.Code.VersChaine(), "MATHS");
  EXPECT_EQ(lu.Groupe, 3);
  EXPECT_EQ(lu.Ordre, -4);

  // The memory routines are the table's.
  auto* serialisateur = ConversionDynamique<TSerialisateurArticle>(a.Info()->Serialisateur());
  ASSERT_NE(serialisateur, nullptr);
  EXPECT_EQ(serialisateur->TailleMemoire(), static_cast<int32_t>(sizeof(TypeMatiereTest)));
  TypeMatiereTest copie = Matiere(1, "X");
  const TypeMatiereTest source = Matiere(7, "HISTOIRE", 1, 2);
  serialisateur->CopierMemoire(&source, &copie, false);
  EXPECT_EQ(copie.Code.VersChaine(), "HISTOIRE");
  EXPECT_EQ(copie.Ident, 7u);
  serialisateur->ReinitialiserMemoire(&copie, true);
  EXPECT_EQ(copie.Code.VersChaine(), "");
  EXPECT_EQ(copie.Ident, 0u);

  // A code the stored layout cannot hold; a record cut short.
  EXPECT_THROW(a.Ecrire(Matiere(20, "TROPLONGCODE")), EExceptionSerialisationArticle);
  EXPECT_THROW(b.Lire(octets.substr(0, 19)), Exception);
  // A room of negative capacity is dropped by the storage when read: its error comes back.
  IPtr<TListeInfoParametresServiceInvocable> salles(Creer<TListeInfoParametresServiceInvocable>());
  salles->SetNombreParametres(1);
  salles->Parametre(0)->FNom = salles->Parametre(0)->FNomComplet = "ASalle";
  salles->Parametre(0)->SetSerialisateur(TSerialisateurArticle::Nouveau(B.Salles()));
  ASSERT_TRUE(salles->Parametre(0)->Lier(TypeValeurDe<nv_test_reseau::TypeSalleTest>()));
  TGestionnaireConteneurs gestionnaire;
  TConteneurParametre* conteneur = gestionnaire.GetOrCreate(salles->Parametre(0));
  TStringStream flux(Entier(8) + Entier(-1) + Entier(0));
  EXPECT_THROW(salles->Parametre(0)->FormateurVersConteneurEx(conteneur, FormatterSur(flux).get(), false),
               EExceptionDeserialisationArticle);
  salles->Parametre(0)->ViderConteneurEx(conteneur, false);
  // Another record type than the table's is not taken.
  EXPECT_FALSE(TSerialisateurArticle::Nouveau(B.Salles())->Lier(TypeValeurDe<TypeMatiereTest>()));
}

TEST_F(SerialisateursArticles, ARecordsDescriptionNamesItsSizeAndTable) {
  const std::string description = Compte("TSERIALISATEURARTICLE") + H("00") +
                                  Entier(static_cast<int32_t>(sizeof(TypeMatiereTest))) + Compte("MATIERES");
  EXPECT_EQ(Hex(Description(TSerialisateurArticle::Nouveau(A.Matieres()).get())), Hex(description));
  IPtr<ISerialisateurParametre> lu = LireDescription(description, B.NetBase);
  auto* article = ConversionDynamique<TSerialisateurArticle>(lu.get());
  ASSERT_NE(article, nullptr);
  EXPECT_EQ(article->XiClientServeur(), B.Matieres());
  EXPECT_EQ(article->Taille(), static_cast<int32_t>(sizeof(TypeMatiereTest)));
  EXPECT_EQ(Description(lu.get()), description);

  // Refused: a table that is not stored (writing); no table, a size that is not the table's records',
  // a table the base lacks, and every cut (reading).
  UniqueObjet<nv_test_reseau::TXiMatieresReseau> seule(Creer<nv_test_reseau::TXiMatieresReseau>());
  EXPECT_THROW(Description(TSerialisateurArticle::Nouveau(seule.get()).get()), EFormatterError);
  const std::string entete = Compte("TSERIALISATEURARTICLE") + H("00");
  struct Cas {
    const char* cas;
    std::string octets;
  };
  const Cas cas[] = {
      {"no table", entete + Entier(static_cast<int32_t>(sizeof(TypeMatiereTest))) + Compte("")},
      {"another size", entete + Entier(static_cast<int32_t>(sizeof(TypeMatiereTest)) + 4) + Compte("MATIERES")},
      {"a table the base lacks", entete + Entier(static_cast<int32_t>(sizeof(TypeMatiereTest))) + Compte("X")},
      {"a size of 0", entete + Entier(0) + Compte("MATIERES")},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.cas);
    EXPECT_THROW(LireDescription(c.octets, B.NetBase), Exception);
  }
  for (size_t longueur = 0; longueur < description.size(); ++longueur) {
    SCOPED_TRACE(longueur);
    EXPECT_THROW(LireDescription(description.substr(0, longueur), B.NetBase), Exception);
  }
}

// The declarations find the method and the parameter by name, ignoring case, down to the elements of
// an array, and keep the tables of the genres declared.
TEST_F(SerialisateursArticles, DeclarationsOnAProxysParameters) {
  IPtr<TProxyGeneriqueServiceInvocable> proxy(Creer<TProxyGeneriqueServiceInvocable>());
  proxy->SetNombreMethodes(4);
  TInfoMethodeServiceInvocable* methode = proxy->Methode(3);
  methode->FNom = "SupprimerTableau";
  TListeInfoParametresServiceInvocable* parametres = methode->Parametres();
  parametres->SetNombreParametres(3);
  const struct {
    const char* nom;
    const TTypeValeur* type;
  } declares[] = {{"ATableau", TypeValeurDe<TCardinalDynArray>()},
                  {"AGenre", TypeValeurDe<uint8_t>()},
                  {"ANumero", TypeValeurDe<uint32_t>()}};
  for (int32_t i = 0; i < 3; ++i) {
    TInfoParametreServiceInvocable* info = parametres->Parametre(i);
    info->FNom = info->FNomComplet = declares[i].nom;
    info->SetSerialisateur(SerialisateurDeType(declares[i].type, declares[i].nom));
    ASSERT_TRUE(info->Lier(declares[i].type));
  }
  DeclarerParametreNumeroArticle(*proxy, "supprimertableau", "atableau.elements", A.Matieres());
  DeclarerParametreNumeroEtGenreArticle(*proxy, "SupprimerTableau", "ANumero", 1,
                                        {A.Matieres(), A.Salles(), B.Salles()}, "AGenre");
  auto* elements = ConversionDynamique<TSerialisateurNumeroArticle>(
      parametres->ChercherParNom("ATableau.Elements")->Serialisateur());
  ASSERT_NE(elements, nullptr);
  EXPECT_EQ(elements->XiClientServeur(), A.Matieres());
  auto* numero = ConversionDynamique<TSerialisateurNumeroEtGenreArticle>(parametres->Parametre(2)->Serialisateur());
  ASSERT_NE(numero, nullptr);
  EXPECT_EQ(numero->InfoParametreGenre(), parametres->Parametre(1));
  EXPECT_EQ(numero->Tables(), (std::vector<TXiClientServeur_*>{A.Matieres(), A.Salles()}));

  // An array of numbers travels as its idents.
  TCardinalDynArray tableau{3, 0, 1};
  TGestionnaireConteneurs gestionnaire;
  TConteneurParametre* conteneur = gestionnaire.GetOrCreate(parametres->Parametre(0));
  conteneur->Emprunter(&tableau);
  TMemoryStream flux;
  parametres->Parametre(0)->ConteneurVersFormateurEx(conteneur, FormatterSur(flux).get(), false);
  parametres->Parametre(0)->ViderConteneurEx(conteneur, false);
  EXPECT_EQ(Hex(Octets(flux)), Hex(Entier(3) + Entier(30) + Entier(0) + Entier(10)));

  // Names that match nothing, a highest genre past the tables given.
  EXPECT_THROW(DeclarerParametreNumeroArticle(*proxy, "Supprimer", "ANumero", A.Matieres()), EServiceInvocable);
  EXPECT_THROW(DeclarerParametreNumeroArticle(*proxy, "SupprimerTableau", "AAutre", A.Matieres()), EServiceInvocable);
  EXPECT_THROW(
      DeclarerParametreNumeroEtGenreArticle(*proxy, "SupprimerTableau", "ANumero", 1, {A.Matieres()}, "AGenre"),
      EServiceInvocable);
  EXPECT_THROW(
      DeclarerParametreNumeroEtGenreArticle(*proxy, "SupprimerTableau", "ANumero", 0, {A.Matieres()}, "AAutre"),
      EServiceInvocable);
}

}  // namespace nv::test_serialisateurs_articles
