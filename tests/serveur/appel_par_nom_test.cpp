// A method called by name with its arguments as texts: the designation, each kind of argument read and
// written back (refusals included), and calls through a loop-back invoker to the test service
// (results, out and var parameters, records, sets, arrays, a result that is an error, a refusal raised
// by the service, argument errors that send nothing).
#include "serveur/appel_par_nom.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/date_heure.h"
#include "core/erreur.h"
#include "core/exceptions_serialisables.h"
#include "kernel/identifiants_cryptes.h"
#include "net/services/exceptions_services.h"
#include "net/services/interfaces_declarees.h"
#include "net/services/support/services_essai.h"
#include "net/transport/support/sockets_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// A raw value of three bytes without type information.
struct TTroisOctetsEssai {
  // Three bytes make the length rule visible: "#0A0b0C" fills the value exactly, while "#0A0B" is
  // one byte short and is refused, as are digits without the leading "#".
  uint8_t Octets[3];
};

using TypeTableauRecordsEssai = std::vector<TypeRecordTexteEssai>;

// The text read into a value of T (ASecret the line a password "-" reads), then written back; "!" when
// the reading refused it.
template <class T>
std::string AllerRetourAvec(const std::string& ATexte, const std::string& ASecret) {
  // Value-initialised so that a type such as a plain array of bytes has defined contents even
  // before the reading fills it.
  T valeur{};
  try {
    // The value goes in as an untyped address, so the type description must come from the same T;
    // with another one the bytes would be read or written in the wrong layout.
    TexteVersValeur(TypeValeurDe<T>(), ATexte, &valeur, "AValeur", [&] { return ASecret; });
  } catch (const EArgumentAppel&) {
    // Only this class counts as a refusal. Any other exception leaves the function and fails the
    // test, so "!" also proves the class of the error.
    return "!";
  }
  // The result is the writer's own form, not an echo of the text read: "0x2A" comes back as "42",
  // "oui" as "vrai", "bit2" as "Bit2".
  return ValeurVersTexte(TypeValeurDe<T>(), &valeur);
}
template <class T>
std::string AllerRetour(const std::string& ATexte) {
  // The one case that reads a password with "-" needs a real secret, so it goes through
  // AllerRetourAvec in a lambda instead of this shortcut.
  return AllerRetourAvec<T>(ATexte, "");
}

struct TCasArgument {
  // The common signature, text to text, lets instantiations for unrelated types and a lambda share
  // one table.
  std::function<std::string(const std::string&)> Lire;
  std::string Texte;
  std::string Attendu;  // "!" for a refusal
};

TEST(AppelParNom, ChaqueGenreDArgumentSeLitEtSEcritDansLaMemeSyntaxe) {
  TChiffrementInstalle chiffrement;
  // A date read into a double is a whole number of days with the time as its fraction: 12:00 is
  // 12/24, hence ".5", and 18:00 is 18/24, hence ".75". The cast drops the decimals std::to_string
  // would print, so these suffixes can be appended to the day.
  const std::string jour = std::to_string(static_cast<int64_t>(EncoderDate(2026, 9, 1)));
  // Integers are tried on both sides of their limits: 4294967295 fits and 4294967296 must be
  // refused, not wrapped to 0. Fixed arrays and records want the exact count, so "[1,2]" fails for
  // three words. Inside a record, a comma or closing brace belonging to a text is escaped: the
  // text a,b}c is written a\,b\}c (the C++ literal doubles each backslash), whereas "{7,a,b,vrai}"
  // has one field too many.
  const TCasArgument cas[] = {
      {AllerRetour<uint32_t>, "42", "42"},
      {AllerRetour<uint32_t>, "0x2A", "42"},
      {AllerRetour<uint32_t>, "4294967295", "4294967295"},
      {AllerRetour<uint32_t>, "4294967296", "!"},
      {AllerRetour<uint32_t>, "-1", "!"},
      {AllerRetour<uint32_t>, "", "!"},
      {AllerRetour<uint32_t>, "12a", "!"},
      {AllerRetour<int32_t>, "-2147483648", "-2147483648"},
      {AllerRetour<int32_t>, "2147483648", "!"},
      {AllerRetour<uint8_t>, "255", "255"},
      {AllerRetour<uint8_t>, "256", "!"},
      {AllerRetour<int16_t>, "-5", "-5"},
      {AllerRetour<int64_t>, "-9223372036854775808", "-9223372036854775808"},
      {AllerRetour<uint64_t>, "18446744073709551615", "18446744073709551615"},
      {AllerRetour<bool>, "vrai", "vrai"},
      {AllerRetour<bool>, "FALSE", "faux"},
      {AllerRetour<bool>, "oui", "vrai"},
      {AllerRetour<bool>, "0", "faux"},
      {AllerRetour<bool>, "peut-être", "!"},
      {AllerRetour<TypeBitEssai>, "bit2", "Bit2"},
      {AllerRetour<TypeBitEssai>, "1", "Bit1"},
      {AllerRetour<TypeBitEssai>, "3", "!"},
      {AllerRetour<TypeBitEssai>, "Bit9", "!"},
      {AllerRetour<double>, "1,5", "1.5"},
      {AllerRetour<double>, "-0.25", "-0.25"},
      {AllerRetour<double>, "2026-09-01", jour},
      {AllerRetour<double>, "2026-09-01T12:00", jour + ".5"},
      {AllerRetour<double>, "2026-09-01T18:00:00", jour + ".75"},
      {AllerRetour<double>, "2026-02-30", "!"},
      {AllerRetour<double>, "2026-09-01T24:00", "!"},
      {AllerRetour<double>, "2026-09-01x", "!"},
      {AllerRetour<double>, "inf", "!"},
      {AllerRetour<double>, "abc", "!"},
      {AllerRetour<float>, "0.5", "0.5"},
      {AllerRetour<std::string>, "a,b [c]", "a,b [c]"},
      {AllerRetour<std::string>, "", ""},
      {AllerRetour<std::u16string>, "élève", "élève"},
      {AllerRetour<TGUID>, "{D05B8E3A-7C41-4F29-A6E0-1B93C4D75E28}", "{D05B8E3A-7C41-4F29-A6E0-1B93C4D75E28}"},
      {AllerRetour<TGUID>, "{D05B8E3A}", "!"},
      {AllerRetour<TypeEnsembleEssai>, "[Bit0,bit2]", "[Bit0,Bit2]"},
      {AllerRetour<TypeEnsembleEssai>, "[]", "[]"},
      {AllerRetour<TypeEnsembleEssai>, "[Bit5]", "!"},
      {AllerRetour<TypeEnsembleEssai>, "Bit0", "!"},
      {AllerRetour<TCardinalDynArray>, "[5,7]", "[5,7]"},
      {AllerRetour<TCardinalDynArray>, "[]", "[]"},
      {AllerRetour<TCardinalDynArray>, "[5,x]", "!"},
      {AllerRetour<TCardinalDynArray>, "[5", "!"},
      {AllerRetour<TypeTroisMots>, "[1,2,3]", "[1,2,3]"},
      {AllerRetour<TypeTroisMots>, "[1,2]", "!"},
      {AllerRetour<TypeRecord16Essai>, "{1,2,3,4}", "{1,2,3,4}"},
      {AllerRetour<TypeRecord16Essai>, "{1,2,3}", "!"},
      {AllerRetour<TypeRecordTexteEssai>, "{7,a\\,b\\}c,vrai}", "{7,a\\,b\\}c,vrai}"},
      {AllerRetour<TypeRecordTexteEssai>, "{7,a,b,vrai}", "!"},
      // Escapes go down the nesting: the bracket in the second text stays the text's.
      {AllerRetour<TypeTableauRecordsEssai>, "[{1,x,faux},{2,y\\]z,vrai}]", "[{1,x,faux},{2,y\\]z,vrai}]"},
      {AllerRetour<TypeTableauRecordsEssai>, "[{1,x,faux},{2,y]z,vrai}]", "!"},
      {AllerRetour<TypeLoginCrypte>, " dupont", "DUPONT"},
      {[](const std::string& t) { return AllerRetourAvec<TypeMotDePasseCrypte>(t, "Secret"); }, "-", "(mot de passe)"},
      {AllerRetour<TypeMotDePasseCrypte>, "Secret", "!"},
      {AllerRetour<IPtr<IResultat>>, "nil", "nil"},
      {AllerRetour<IPtr<IResultat>>, "x", "!"},
      {AllerRetour<TObjetEssai*>, "nil", "nil"},
      {AllerRetour<TTroisOctetsEssai>, "#0A0b0C", "#0A0B0C"},
      {AllerRetour<TTroisOctetsEssai>, "#0A0B", "!"},
      {AllerRetour<TTroisOctetsEssai>, "10", "!"},
  };
  // All cases fail on this same line, so the text read is added to the message to tell which one
  // it was.
  for (const TCasArgument& c : cas) EXPECT_EQ(c.Lire(c.Texte), c.Attendu) << "« " << c.Texte << " »";
}

TEST(AppelParNom, UnMotDePasseSeLitCommeLeServeurLeCompareEtJamaisSurLaLigneDeCommande) {
  TChiffrementInstalle chiffrement;
  TypeMotDePasseCrypte m{};
  // Counts the calls of the secret's reader: one "-" must ask for the password once, not again
  // during conversion.
  int lectures = 0;
  TexteVersValeur(TypeValeurDe<TypeMotDePasseCrypte>(), "-", &m, "AMotDePasse", [&] {
    ++lectures;
    return std::string("Secret");
  });
  EXPECT_EQ(lectures, 1);
  // Both sides are decoded before the comparison, and the expected one first goes through
  // MotDePasseCrypteDe, so what is compared is the password as its stored form gives it back.
  EXPECT_EQ(MotDePasseCrypteVersChaine(m), MotDePasseCrypteVersChaine(MotDePasseCrypteDe("Secret")));
  try {
    // Here the password itself stands where "-" is expected. The refusal has a message of its own,
    // compared whole below.
    TexteVersValeur(TypeValeurDe<TypeMotDePasseCrypte>(), "Secret", &m, "AMotDePasse", [] { return std::string(); });
    FAIL() << "un mot de passe en clair aurait dû être refusé";
  } catch (const EArgumentAppel& e) {
    EXPECT_EQ(e.Message(), MsgMotDePasseEnClair);
  }
}

TEST(AppelParNom, UnMotDePasseQueSaFormeEnregistreeNeTientPasEntierEstRefuse) {
  TChiffrementInstalle chiffrement;
  // The limit lies between 12 and 13. "straßeabcdef" has 12 letters but takes 13 bytes in UTF-8,
  // and 13 letters once ß becomes SS in capitals, so a check that merely counted the letters typed
  // would let it through.
  const struct {
    const char* Secret;
    bool Accepte;
  } cas[] = {{"abcdefghijkl", true}, {"abcdefghijklm", false}, {"straßeabcdef", false}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Secret);
    TypeMotDePasseCrypte m{};
    try {
      // The secret is supplied through "-" because a password written as the argument would be
      // refused for another reason before its length mattered.
      TexteVersValeur(TypeValeurDe<TypeMotDePasseCrypte>(), "-", &m, "ANouveau", [&] { return std::string(c.Secret); });
      // Reached only when the reading did not throw; an expected refusal that does not come fails
      // here.
      EXPECT_TRUE(c.Accepte);
    } catch (const EArgumentAppel& e) {
      EXPECT_FALSE(c.Accepte);
      // With a start position of 0, rfind can match only at the beginning, so the message has to
      // open with the name of the argument.
      EXPECT_EQ(e.Message().rfind("ANouveau : Mot de passe trop long", 0), 0u) << e.Message();
      // The message gives the argument and the reason but must not repeat the password.
      EXPECT_EQ(e.Message().find(c.Secret), std::string::npos) << e.Message();
    }
  }
}

TEST(AppelParNom, LaDesignationEstInterfacePointMethode) {
  // One dot exactly, with an identifier on each side: digits are accepted after the first
  // character ("m_3") but not as the first ("1x"), and a space is refused.
  const struct {
    const char* Texte;
    const char* Interface;  // nullptr: refused
    const char* Methode;
  } cas[] = {
      {"IServiceEssai.Compter", "IServiceEssai", "Compter"},
      {"I_2.m_3", "I_2", "m_3"},
      {"IServiceEssai", nullptr, nullptr},
      {"A.B.C", nullptr, nullptr},
      {".Compter", nullptr, nullptr},
      {"IServiceEssai.", nullptr, nullptr},
      {"I.1x", nullptr, nullptr},
      {"I S.M", nullptr, nullptr},
  };
  for (const auto& c : cas) {
    if (!c.Interface) {
      EXPECT_THROW(LireDesignationAppel(c.Texte), EArgumentAppel) << c.Texte;
      // A refused case has no expected names; going on would call the reader again outside
      // EXPECT_THROW and compare with null pointers.
      continue;
    }
    const TDesignationAppel d = LireDesignationAppel(c.Texte);
    EXPECT_EQ(d.Interface, c.Interface);
    EXPECT_EQ(d.Methode, c.Methode);
  }
}

TEST(AppelParNom, UneErreurSeDitParSaClasseSonMessageEtLaClasseDuResultatQuElleAmene) {
  // Built from a result alone, the exception takes its message from that result, and the text ends
  // with the result's class in parentheses. The next one has only a message, so no parentheses
  // follow.
  const EResultatAnnulation refus(IPtr<IResultat>(Creer<TResultatBaseDroitsInsuffisants>()));
  const EResultatAnnulation sansResultat(std::string("annulé"));
  const EOperationNonApplicable service("non");
  const std::runtime_error autre("coupé");
  const struct {
    // Held by base pointer so that the class name must come from the object itself. A class from
    // the standard library is named "std::exception", whatever its real type.
    const std::exception* Erreur;
    const char* Texte;
  } cas[] = {
      {&refus, "EResultatAnnulation : Droits insuffisants (TResultatBaseDroitsInsuffisants)"},
      {&sansResultat, "EResultatAnnulation : annulé"},
      {&service, "EOperationNonApplicable : non"},
      {&autre, "std::exception : coupé"},
  };
  for (const auto& c : cas) EXPECT_EQ(TexteErreurAppel(*c.Erreur), c.Texte);
}

class AppelsParNom : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerClassesServicesEssai();
    // The list comes first: the service and the loop-back invoker are both built on it, so a call
    // made through a proxy ends in this same process.
    Serveur.reset(Creer<TListeProxiesServicesInvocables>());
    Service = IPtr<TServiceEssai>(Creer<TServiceEssai>(Serveur.get()));
    Invocateur = IPtr<TInvocateurBouclage>(Creer<TInvocateurBouclage>(Serveur.get()));
    for (IPtr<TProxyAutoServiceInvocable> p :
         {NouveauProxyAuto<IServiceAlternanceEssai>(), NouveauProxyAuto<IServiceEssaiDerive>()}) {
      p->SetInvocateur(IPtr<IInvocateurService>(Invocateur.get()));
      // The proxies are kept as interfaces, the form in which ChercherProxyParNom searches them by
      // name.
      Proxies.emplace_back(static_cast<IProxyServiceInvocable*>(p.get()));
    }
  }
  void TearDown() override {
    // The proxies go first, then the service, then the list: the service was built on a plain
    // pointer to the list and is let go before it.
    Proxies.clear();
    Service = nullptr;
    Serveur.reset();
  }
  // "Nom = texte" of each output; "Nom = texte !" for a result that is an error.
  std::vector<std::string> Appeler(const std::string& AInterface, const std::string& AMethode,
                                   const std::vector<std::string>& AArguments) {
    TProxyGeneriqueServiceInvocable* proxy = ChercherProxyParNom(Proxies, AInterface);
    // Same class as a real argument error, but with a text that no expected message contains, so a
    // mistyped interface cannot pass for a tested refusal.
    if (!proxy) throw EArgumentAppel("pas de proxy " + AInterface);
    std::vector<std::string> lignes;
    for (const TSortieAppel& s : AppelerParNom(*proxy, AMethode, AArguments, [] { return std::string(); }))
      lignes.push_back(s.Nom + " = " + s.Texte + (s.Erreur ? " !" : ""));
    return lignes;
  }
  using L = std::vector<std::string>;

  UniqueObjet<TListeProxiesServicesInvocables> Serveur;
  IPtr<TServiceEssai> Service;
  IPtr<TInvocateurBouclage> Invocateur;
  TypeTableauProxies Proxies;
};

TEST_F(AppelsParNom, LeResultatPuisLesParametresRendusSontDonnesEnTextes) {
  EXPECT_EQ(Appeler("IServiceEssaiDerive", "Doubler", {"21"}), L{"Result = 42"});
  // Inherited methods, any case of the names.
  EXPECT_EQ(Appeler("iserviceessaiderive", "compter", {"41"}), L{"Result = 42"});
  // Out parameters are not given by the caller, so one argument is enough for three parameters;
  // they come back after the result, in declaration order.
  EXPECT_EQ(Appeler("IServiceEssaiDerive", "Decomposer", {"Bonjour"}),
            (L{"Result = onjour", "APremier = B", "ALongueur = 7"}));
  // Division goes towards zero: -7 / 2 gives -3, where rounding down would give -4.
  EXPECT_EQ(Appeler("IServiceEssaiDerive", "Diviser", {"-7", "2"}), L{"Result = -3"});
  EXPECT_EQ(Appeler("IServiceEssaiDerive", "Sommer", {"{1,2,3,4}", "[Bit2]"}), L{"Result = 110"});
  // A var parameter is both given and returned. The numbers follow the inputs: 5 + 1 + 2 + 3 = 11,
  // and "ab" is joined with "élève".
  EXPECT_EQ(Appeler("IServiceEssaiDerive", "Echanger", {"{5,ab,faux}", "[1,2,3]", "2026-09-01", "élève"}),
            (L{"Result = vrai", "ARecord = {11,abélève,vrai}"}));
  // Without result or out parameter there is no line to compare, so the service's own counter
  // proves that the call arrived.
  EXPECT_EQ(Appeler("IServiceEssaiDerive", "Signaler", {}), L{});
  EXPECT_EQ(Service->Signaux, 1);
  EXPECT_EQ(Appeler("IServiceAlternanceEssai", "SupprimerTableau", {"[5,7]", "OOT_ContinuerSiErreur"}),
            L{"Result = nil"});
  EXPECT_EQ(Service->DernierTableau, (TCardinalDynArray{5, 7}));
  EXPECT_EQ(Service->DerniereOption, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
}

TEST_F(AppelsParNom, UnResultatQuiEstUneErreurEstSignale) {
  Service->ResultatTableau = IPtr<IResultat>(NouvelleErreur("refusé"));
  // The option is given by its number here and by its name in the previous test; both forms are
  // accepted.
  const L lignes = Appeler("IServiceAlternanceEssai", "SupprimerTableau", {"[]", "0"});
  // Fatal on purpose: the lines below read the first element.
  ASSERT_EQ(lignes.size(), 1u);
  EXPECT_NE(lignes[0].find(" : refusé"), std::string::npos) << lignes[0];
  EXPECT_EQ(lignes[0].back(), '!');
}

TEST_F(AppelsParNom, LeRefusDuServiceRemonteAvecSaClasseEtSonMessage) {
  try {
    Appeler("IServiceEssaiDerive", "Diviser", {"1", "0"});
    FAIL() << "la division par zéro aurait dû être refusée";
  } catch (const std::exception& e) {
    // Caught by its base class, the error still shows the class and message the service raised, so
    // both survived the way back through the invoker.
    EXPECT_EQ(TexteErreurAppel(e), "EOperationNonApplicable : division par zéro");
  }
}

// Each case fails at another stage: count of arguments, method name, conversion of a simple value,
// a set, a record's field (named "ARecord.Numero"), and a type with no written form. Out
// parameters are left out of the count, so Decomposer refuses two arguments although it declares
// three parameters.
TEST_F(AppelsParNom, UnAppelMalFormeNEnvoieRien) {
  const struct {
    const char* Interface;
    const char* Methode;
    std::vector<std::string> Arguments;
    const char* Message;  // a part of the message
  } cas[] = {
      {"IServiceEssaiDerive",
       "Compter",
       {},
       "IServiceEssaiDerive.Compter attend 1 argument(s), 0 donné(s) : "
       "IServiceEssaiDerive.Compter(ABase: Cardinal): Cardinal"},
      {"IServiceEssaiDerive",
       "Decomposer",
       {"a", "b"},
       "Decomposer(ATexte: string; out APremier: string; out ALongueur: Cardinal): string"},
      {"IServiceEssaiDerive",
       "Echanger",
       {"{5,ab,faux}", "[1,2,3]", "2026-09-01"},
       "Echanger(var ARecord: nv::TypeRecordTexteEssai; ATrois: array[3] of Word; ADate: Double; ALarge: "
       "WideString): Boolean"},
      {"IServiceEssaiDerive", "Inconnue", {}, "L'interface IServiceEssaiDerive n'a pas de méthode Inconnue"},
      {"IServiceEssaiDerive", "Doubler", {"x"}, "Argument AValeur (Cardinal) incorrect : « x »"},
      {"IServiceEssaiDerive", "Sommer", {"{1,2,3,4}", "[Bit7]"}, "Argument AEnsemble"},
      {"IServiceEssaiDerive", "Echanger", {"{x,ab,faux}", "[1,2,3]", "0", ""}, "Argument ARecord.Numero (Cardinal)"},
      {"IServiceEssaiDerive", "Completer", {"objet"}, "Le type object ne s'écrit pas sur la ligne de commande"},
  };
  for (const auto& c : cas) {
    try {
      Appeler(c.Interface, c.Methode, c.Arguments);
      // Not fatal, so the remaining cases still run.
      ADD_FAILURE() << c.Methode << " aurait dû être refusé";
    } catch (const EArgumentAppel& e) {
      EXPECT_NE(e.Message().find(c.Message), std::string::npos) << e.Message();
    }
  }
  // Checked once after all the cases: a single request sent by one of them would have left its
  // bytes here.
  EXPECT_TRUE(Invocateur->Requete.empty());
  // An unknown interface gives a null pointer, not an exception, which is why Appeler tests it.
  EXPECT_EQ(ChercherProxyParNom(Proxies, "IServiceInconnu"), nullptr);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
