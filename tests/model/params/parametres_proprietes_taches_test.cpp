// The properties block: consultation passwords (their hexadecimal form, never traced, refused when
// not hexadecimal), the consultation modes of a new base, the locked weeks and their automatic
// closing. The automatic-task block: notifications with the copy's flag, independent copies, the
// counter, and the default folders read from the registry.
#include <gtest/gtest.h>

#include <functional>

#include "core/support/dossier_temporaire.h"
#include "core/support/octets.h"
#include "core/textes_traduits.h"
#include "kernel/identifiants_cryptes.h"
#include "model/params/support/parametres_zyv_essai.h"

namespace nv::test_parametres_proprietes_taches {
namespace {

using namespace ::nv::test;

TEST(ParametresProprietes, APasswordTravelsAsItsHexadecimalDigitsUnderItsNumberAndIsNeverTraced) {
  TBlocsZyv blocs;
  TBlocsZyv pair(false);
  TypeMotDePasseCrypte m;
  // Gives 28 different bytes from 1 to 244 (27 * 9 + 1), so none overflows. The first, 01, checks
  // that a leading zero is kept, and a swapped pair of bytes would be noticed.
  for (size_t i = 0; i < 28; ++i) m.FValeurCryptee[i] = static_cast<uint8_t>(i * 9 + 1);
  const std::string hexa =
      "010A131C252E37404952"
      "5B646D767F88919AA3AC"
      "B5BEC7D0D9E2EBF4";
  EXPECT_EQ(MotDePasseCrypteVersHexa(m), hexa);

  blocs.Proprietes_()->SetMotDePasseConsult(m, 2);
  // Only numbers 1 and 2 exist. Number 3 must be ignored without sending, which the count of one
  // command below confirms.
  blocs.Proprietes_()->SetMotDePasseConsult(m, 3);  // no such password
  const auto& commandes = blocs.Espions[TBlocsZyv::Proprietes]->Commandes;
  ASSERT_EQ(commandes.size(), 1u);
  EXPECT_EQ(commandes[0].Id, 1);
  TCustomParametre* parametre = commandes[0].Parametres->GetParametre("");
  ASSERT_NE(parametre, nullptr);
  EXPECT_EQ(commandes[0].Parametres->GetChaine(""), hexa);
  // Two separate guards: the parameter is marked as not traced, and its trace text, when asked for
  // all the same, does not contain the digits. Either one alone could be lost without the other
  // noticing.
  EXPECT_FALSE(parametre->GetTraceActive());
  EXPECT_EQ(parametre->Tracer(true, nullptr).find(hexa), std::string::npos);
  EXPECT_EQ(blocs.Proprietes_()->MotDePasseConsult2().FValeurCryptee, m.FValeurCryptee);

  blocs.Rejouer(pair);
  EXPECT_EQ(pair.Proprietes_()->MotDePasseConsult2().FValeurCryptee, m.FValeurCryptee);
  // The peer's first password must stay as it was, which shows that the replayed command reached
  // the second one only.
  EXPECT_EQ(pair.Proprietes_()->MotDePasseConsult1().FValeurCryptee, MotDePasseCrypteDe("").FValeurCryptee);

  // Lower-case digits read the same bytes.
  TypeMotDePasseCrypte relu;
  std::string minuscules = hexa;
  // The cast to unsigned char is required: tolower is undefined for a negative char.
  for (char& c : minuscules) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  HexaVersMotDePasseCrypte(minuscules, relu);
  EXPECT_EQ(relu.FValeurCryptee, m.FValeurCryptee);
}

TEST(ParametresProprietes, AReceivedPasswordThatIsNotHexadecimalChangesNothing) {
  // 56 digits make the 28 bytes of a password, so this text would be accepted, and each case below
  // spoils it in one way.
  const std::string bon(56, 'A');
  // The lengths are 0, 55, 58, 56 and 56. The last two have the right length and a wrong
  // character: a G at the start, and a space in the last pair, which a number parser that skips
  // blanks would read as 0.
  for (const std::string& texte :
       {std::string(), bon.substr(1), bon + "AA", "G" + bon.substr(1), bon.substr(2) + " 0"}) {
    SCOPED_TRACE(texte);
    TBlocsZyv blocs;
    // Never touched, it serves as the reference. In the case ending in a space the first 27 bytes
    // are valid, so a conversion writing straight into the block would leave a difference from it.
    TBlocsZyv temoin(false);
    TDictionnaireParametres p(true, false);
    p.AjouterParametre(MakeChaine(texte, ""));
    AttendreErreur<EConvertError>(
        [&] { blocs.Proprietes_()->TraiterCommandeModification(TParametresProprietes::idSetMotDePasseConsult1, &p); },
        MsgValeurHexadecimaleIncorrecte);
    EXPECT_TRUE(blocs.Differences(temoin).empty());
    EXPECT_TRUE(blocs.Commandes().empty());
  }
}

TEST(ParametresProprietes, TheConsultationModesOfANewBaseAndTheirPresets) {
  TBlocsZyv blocs;
  const TParametresProprietes& p = *blocs.Proprietes_();
  EXPECT_EQ(p.FonctionnalitesConsultationMode1(), FonctionnalitesConsultLimitees());
  // Mode 2 starts from the type's own default values, with one week after as the only departure.
  TypeFonctionnalitesConsult rien;
  rien.FNbSemainesApres = 1;
  EXPECT_EQ(p.FonctionnalitesConsultationMode2(), rien);
  EXPECT_FALSE(FonctionnalitesConsultLimitees().FAccesCourrierSMS);
  EXPECT_TRUE(FonctionnalitesConsultLimitees().FAvecBilanZYV);
  EXPECT_EQ(FonctionnalitesConsultCompletes().FNbSemainesAvant, 52u);
  // Durations are counted in days, so this is two hours.
  EXPECT_DOUBLE_EQ(p.GetSeuilDEP().FValeur, 2.0 / 24);
  EXPECT_TRUE(p.ParamsVerrouSemaines().FDomaineVerrouillage.EstVide());

  // The initialisation sends the two modes when the block is shared.
  blocs.Proprietes_()->Initialiser();
  std::vector<int32_t> ids;
  for (const TCommandeEspion* c : blocs.Commandes()) ids.push_back(c->Id);
  EXPECT_TRUE(ids.empty());  // equal to what it holds
  // Moves mode 2 away from its default so that the reset below has something to change.
  blocs.Proprietes_()->SetParametresFonctionnalitesConsult(TypeModeFonctionnalites::cPourMode2,
                                                           FonctionnalitesConsultCompletes());
  // Drops the command just sent by the setter, so that only the reset is counted.
  blocs.OublierCommandes();
  blocs.Proprietes_()->SetInitialiserModesConsultationParDefaut();
  // One command and not two: mode 1 already holds its default and is not sent again.
  ASSERT_EQ(blocs.Commandes().size(), 1u);
  EXPECT_EQ(blocs.Commandes()[0]->Id, 3);
}

TEST(ParametresProprietes, TheAutomaticClosingLocksThePastWeeksAndKeepsTheOnesLockedByHand) {
  struct Cas {
    const char* Nom;
    TDateTime Aujourdhui;
    bool Cloture;
    std::vector<int> Attendues;
  };
  // Used only to read the calendar's dates for the table. Each case then works on blocks of its
  // own.
  TBlocsZyv modele(false);
  const TDateTime debut = modele.Annee->DateDebutPremiereSemaine();
  // Day 15 after the start falls in week 15 / 7 + 1 = 3, so weeks 1 and 2 are past and get locked.
  // Day 2 is still in week 1, which leaves nothing to lock. The current week is never included,
  // and week 30, locked by hand, stays in each result.
  const std::vector<Cas> cas = {
      {"third week", debut + 15, true, {1, 2, 30}},
      {"first week", debut + 2, true, {30}},
      {"before the year", modele.Annee->PremiereDate() - 10, true, {30}},
      {"option off", debut + 15, false, {30}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TBlocsZyv blocs;
    TParametresProprietes& p = *blocs.Proprietes_();
    // The clock is replaced before the update that reads it, or the outcome would depend on the
    // day the test runs. The lambda refers to c, which outlives the blocks of this turn of the
    // loop.
    p.SetHorloge([&] { return c.Aujourdhui; });
    TypeDomaine verrou;
    verrou.Inclure(30);
    p.SetParamsVerrouSemaines({verrou, c.Cloture});
    p.Set_MAJSemainesClotureesSiClotureAutomatique();
    TypeDomaine attendu;
    for (int s : c.Attendues) attendu.Inclure(s);
    EXPECT_EQ(p.ParamsVerrouSemaines().FDomaineVerrouillage.ToString(), attendu.ToString());
  }
  // After the year: up to the week before the last date's.
  TBlocsZyv blocs;
  TParametresProprietes& p = *blocs.Proprietes_();
  p.SetHorloge([&] { return blocs.Annee->DerniereDate() + 100; });
  // Nothing is locked by hand here, so the last locked week read below can come only from the
  // automatic closing.
  p.SetParamsVerrouSemaines({TypeDomaine{}, true});
  p.Set_MAJSemainesClotureesSiClotureAutomatique();
  // The week of the last date is itself left open, and the result is capped at 52: a last date in
  // week 53 gives 52, and one in week 54 gives 52 as well.
  const int derniere =
      TMethodesCalendrier::NumeroSemaine(blocs.Annee->DerniereDate(), blocs.Annee->DateDebutPremiereSemaine(), false);
  EXPECT_EQ(p.ParamsVerrouSemaines().FDomaineVerrouillage.DerniereSemaine(), std::min(derniere - 1, 52));
}

// --- automatic tasks ---------------------------------------------------------------------------------

class TPublisherEssai : public TPublisherParametresBase {
  NV_CLASSE(TPublisherEssai, TPublisherParametresBase)
 public:
  // Answers that nothing is suspended, so that changes reach the subscriber during the test.
  bool NotificationsSuspendues() const override { return false; }
};

struct TAbonne {
  // Keeps the last element of the path as the name and adds the copy's flag, read through a
  // pointer to bool. PSAUVEGARDE with true gives "PSAUVEGARDE:CS". A null pointer is recorded like
  // false, as ":MONO", and an empty path gives an empty name.
  void Recevoir(TPublisher*, std::span<const std::string> AChemin, void* AArg) {
    std::string nom = AChemin.empty() ? std::string() : AChemin.back();
    Recus.push_back(nom + (AArg && *static_cast<bool*>(AArg) ? ":CS" : ":MONO"));
  }
  // The callback keeps the address of this object, so the subscriber must neither move nor be
  // destroyed while notifications can still arrive.
  TypeCallbackNotification Methode() { return TypeCallbackNotification::De(this, &TAbonne::Recevoir); }
  std::vector<std::string> Recus;
};

TEST(ParametresTachesAuto, EachChangeNotifiesItsNameWithTheCopysFlagAndTheCopiesStayApart) {
  TBlocsZyv blocs;
  UniqueObjet<TPublisherEssai> publisher(Creer<TPublisherEssai>());
  TParametresTachesAuto& t = *blocs.TachesAuto_();
  t.SetPublisher(publisher.get());
  TAbonne abonne;
  ASSERT_TRUE(publisher->GestionAbonnementParametreBase(true, abonne.Methode(), &t, "", cNotifGenerique));

  TypeParametresSauvegarde s = t.Sauvegarde(true);
  // s is a copy of the stored values. Editing it changes nothing in the block until the setter
  // takes it.
  s.DateDerniereSauvegarde = EncoderDate(2024, 6, 1);
  t.SetSauvegarde(true, s);
  t.SetSauvegarde(true, s);  // unchanged: nothing
  TypeArchivageAutomatique a = t.Archivage(false);
  a.NombreMax = 4;
  t.SetArchivage(false, a);
  // The counter of a new base is 0, so this sets the value already held. The next call is the one
  // that notifies.
  t.SetSauvegardeCompteur(false, 0);  // the current counter: nothing
  t.SetSauvegardeCompteur(false, 2);
  TypeExportAutoTamBrix e = t.ExportAutoTamBrix(true);
  // The stored period is 1, and 1e-13 is too small a gap to count as a change. An exact comparison
  // of doubles would notify here.
  e.PeriodeExport = TypeDuree::Create(1 + 1e-13);  // within the durations' tolerance: nothing
  t.SetExportationTamBrix(true, e);
  // The same structure with a real change this time, so the single PEXPORTTB expected below comes
  // from this second call.
  e.HeureFixe = false;
  t.SetExportationTamBrix(true, e);
  TypeExportAutoSocleEnt se = t.ExportAutoSocleEnt(false);
  se.Activer = true;
  t.SetExportationSocleEnt(false, se);

  // Eight setter calls give five notifications, in call order. The three missing ones are the
  // repeated save settings, the counter at 0 and the period within tolerance.
  EXPECT_EQ(abonne.Recus, (std::vector<std::string>{"PSAUVEGARDE:CS", "PARCHIVAGE:MONO", "PCPTRSAUVEGARDE:MONO",
                                                    "PEXPORTTB:CS", "PSEEXPORT:MONO"}));
  // The counter set on its own for this copy appears among its save settings, while the other
  // copy, changed only by its date, keeps a counter of 0.
  EXPECT_EQ(t.Sauvegarde(false), (TypeParametresSauvegarde{false, 24, "", 2, 0}));
  EXPECT_EQ(t.Sauvegarde(true).CompteurDerniereSauvegarde, 0);
  EXPECT_EQ(t.Archivage(true), TParametresTachesAuto::ParametresParDefaultArchivage());
  EXPECT_EQ(t.ExportAutoTamBrix(false), TParametresTachesAuto::ParametresParDefaultExportTamBrix());
  EXPECT_EQ(t.ExportAutoSocleEnt(true), TParametresTachesAuto::ParametresParDefaultExportSocleEnt());

  // A peer fed the commands ends equal and notifies the same names.
  TBlocsZyv pair(false);
  UniqueObjet<TPublisherEssai> publisherPair(Creer<TPublisherEssai>());
  pair.TachesAuto_()->SetPublisher(publisherPair.get());
  // Subscribed before the replay, since notifications sent earlier would not be recorded.
  TAbonne abonnePair;
  publisherPair->GestionAbonnementParametreBase(true, abonnePair.Methode(), pair.TachesAuto_(), "", cNotifGenerique);
  blocs.Rejouer(pair);
  EXPECT_TRUE(blocs.Differences(pair).empty());
  EXPECT_EQ(abonnePair.Recus, abonne.Recus);
  // Fed again, nothing changes: no notification.
  blocs.Rejouer(pair);
  // Replaying twice is harmless because the commands set values and do not add to them: the
  // counter stays at 2 instead of moving on to 4.
  EXPECT_EQ(abonnePair.Recus.size(), abonne.Recus.size());
}

TEST(ParametresTachesAuto, TheDefaultsOfANewBase) {
  TBlocsZyv blocs;
  const TParametresTachesAuto& t = *blocs.TachesAuto_();
  // The two copies are stored apart, so each one needs its own defaults.
  for (bool cs : {false, true}) {
    EXPECT_EQ(t.Sauvegarde(cs), (TypeParametresSauvegarde{false, 24, "", 0, 0}));
    EXPECT_EQ(t.Archivage(cs), (TypeArchivageAutomatique{false, {TypeOptionArchivage::oaQuotidien}, 780, "", 15}));
    const TypeExportAutoTamBrix& e = t.ExportAutoTamBrix(cs);
    EXPECT_EQ(e.TypeModif, (TypeModificationsExportAutoTB{TypeModificationExportAutoTB::MEATB_ZYV,
                                                          TypeModificationExportAutoTB::MEATB_ABS}));
    EXPECT_EQ(e.HeureExport, 480u);
    EXPECT_TRUE(e.HeureFixe);
    EXPECT_DOUBLE_EQ(e.PeriodeExport.FValeur, 1.0);
    EXPECT_EQ(t.ExportAutoSocleEnt(cs).SocleEntPartenaire, TypeSocleEntPartenaire::TSEP_Aucun);
  }
  // A set is stored as one bit per option, and this option alone gives 4, which is bit 2.
  EXPECT_EQ(TMethodesOptionsArchivage::EnsembleEnCardinal({TypeOptionArchivage::oaAPremiereOuverture}), 4u);
  // 0x102 has bits 1 and 8 set, yet a single member comes out: a bit that matches no member is
  // dropped instead of producing an invalid value.
  EXPECT_EQ(TMethodesModificationsExportAutoTB::CardinalEnEnsemble(0x102),
            TypeModificationsExportAutoTB{TypeModificationExportAutoTB::MEATB_ABS});
}

// Supplies fixed folder names for the two keys, so the expected paths do not depend on the
// language in use. Any other key gives an empty text.
std::string TexteTraduitEssai(const std::string& ACle) {
  return ACle == CleRepertoireSauvegardeDefaut  ? "Sauvegardes/"
         : ACle == CleRepertoireArchivageDefaut ? "Archives/"
                                                : "";
}

TEST(ParametresTachesAuto, TheFolderOfAnInstalledVersionComesFromTheRegistryOrIsEmpty) {
  DossierTemporaire d;
  ASSERT_TRUE(d.Valide());
  // Both branches of the registry live in the temporary folder, so the test neither reads nor
  // changes the settings of the machine it runs on.
  UniqueObjet<TRegistre> registre(Creer<TRegistre>(TEmplacementsRegistre{d / "machine", d / "utilisateur"}));
  registre->EcrireUserClef("Software\\Norvane\\ZYV Serveur\\15.0\\Session", NomValeurCheminExecutable, "/opt/zyv15/");
  // Version 14 has its session key but not the value searched for, which tells a missing value
  // apart from a missing key.
  registre->EcrireUserClef("Software\\Norvane\\ZYV\\14.0\\Session", "Autre valeur", "/opt/zyv14/");
  // The hook is shared by the whole program, so the one in place is kept to be put back at the
  // end.
  const THookTexteTraduit precedent = InstallerHookTexteTraduit(&TexteTraduitEssai);
  using T = TParametresTachesAuto;
  // The folder is the program path followed directly by the translated name. No separator is
  // inserted, so each of the two texts must bring its own final slash.
  EXPECT_EQ(T::RepertoireSauvegardeParDefautDeLaVersion(15, true, *registre), "/opt/zyv15/Sauvegardes/");
  EXPECT_EQ(T::RepertoireArchivageParDefautDeLaVersion(15, true, *registre), "/opt/zyv15/Archives/");
  // The single-user program of that version, a version without the value, one never installed.
  EXPECT_EQ(T::RepertoireArchivageParDefautDeLaVersion(15, false, *registre), "");
  EXPECT_EQ(T::RepertoireArchivageParDefautDeLaVersion(14, false, *registre), "");
  EXPECT_EQ(T::RepertoireSauvegardeParDefautDeLaVersion(9, true, *registre), "");
  // Only builds the key's text, without a registry, so it answers for a version that was never
  // written here: 16 becomes "16.0".
  EXPECT_EQ(T::CleRegistreSessionDeLaVersion(16, false), "Software\\Norvane\\ZYV\\16.0\\Session");
  // The checks above are EXPECT and not ASSERT, so a failed one does not leave the test early and
  // this line still runs. Otherwise later tests would inherit the fixed folder names.
  InstallerHookTexteTraduit(precedent);
}

}  // namespace
}  // namespace nv::test_parametres_proprietes_taches
