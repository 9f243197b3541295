// The person, contact and national-identifier queries.
#include "model/params/requetes_personne.h"

#include <span>

#include "core/chaines.h"
#include "core/empreintes.h"

namespace nv {

namespace {

// The coordinates row of a person; 0 for a missing person.
template <class TTable>
uint32_t CoordonneesDe(TTable* ATable, uint32_t ANumero) {
  // The 0 returned for a missing person flows into the coordinates queries, which answer with a
  // new row, so callers need no existence test of their own.
  const auto* article = ATable->GetArticle(ANumero);
  return article ? article->FContenu.NumeroCoordonnees : 0;
}

// The live persons of the table, in number order, whose address answers APredicat.
template <class TTable, class FPredicat>
TCardinalDynArray NumerosSelonAdresse(TTable* ATable, const TRequetesCoordonnees& ACoordonnees, FPredicat APredicat) {
  TCardinalDynArray numeros;
  // Each call walks the whole table and builds a full address, labels included, for each person.
  // Someone without a coordinates row is tested too, on the values of a new row.
  for (uint32_t numero : *ATable)
    if (APredicat(ACoordonnees.InfosAdresse(CoordonneesDe(ATable, numero)))) numeros.push_back(numero);
  return numeros;
}

template <class TTable>
TCardinalDynArray NumerosDeVille(TTable* ATable, const TRequetesCoordonnees& ACoordonnees, uint32_t AVille) {
  // The comparison is on the town number, not its label, so two towns spelled alike stay distinct.
  return NumerosSelonAdresse(ATable, ACoordonnees,
                             [AVille](const TypeInfosAdresse& AAdresse) { return AAdresse.NumeroVille == AVille; });
}

template <class TTable>
TCardinalDynArray NumerosDePays(TTable* ATable, const TRequetesCoordonnees& ACoordonnees, uint32_t APays) {
  return NumerosSelonAdresse(ATable, ACoordonnees,
                             [APays](const TypeInfosAdresse& AAdresse) { return AAdresse.NumeroPays == APays; });
}

// Two texts differ when, trimmed, they compare unequal ignoring case and accents.
bool ChainesDifferentes(std::string_view A, std::string_view B) {
  // For example " Hélène" and "helene " count as the same text, while "Helene" and "Helena"
  // differ.
  return ComparerChainesLocale(Rogner(A), Rogner(B)) != 0;
}

// A text without its accents (through 7-bit ASCII and back).
std::string SansAccents(std::string_view ATexte) {
  return ConvertirSelonEncodage(ATexte, *EncodageDepuisPageDeCode(20127));
}

}  // namespace

// --- Coordinates ---

TRequetesCoordonnees::TRequetesCoordonnees(TXiCoordonnees* AXiCoordonnees, TXiVille* AXiVille, TXiPays* AXiPays,
                                           TXiDepartement* AXiDepartement)
    : FXiCoordonnees(AXiCoordonnees), FXiVille(AXiVille), FXiPays(AXiPays), FXiDepartement(AXiDepartement) {}

TypeCoordonnees TRequetesCoordonnees::CoordonneesOuNouvelles(uint32_t ANumeroCoordonnees) const {
  // The content is returned by value, so a caller may change its copy without touching the table.
  if (const TArticleXi<TypeCoordonnees>* article = FXiCoordonnees->GetArticle(ANumeroCoordonnees))
    return article->FContenu;
  TypeCoordonnees nouvelles;
  // The table's own initialisation supplies the defaults, such as accepted paper mail, that a bare
  // record would not be sure to hold. The new row is a local value, and its defaults are what a
  // person without coordinates appears to have.
  FXiCoordonnees->InitialiserArticle(nouvelles);
  return nouvelles;
}

TypeInfosAdresse TRequetesCoordonnees::InfosAdresse(uint32_t ANumeroCoordonnees) const {
  const TypeCoordonnees c = CoordonneesOuNouvelles(ANumeroCoordonnees);
  TypeInfosAdresse infos;
  infos.Adresse1 = c.Adresse1;
  infos.Adresse2 = c.Adresse2;
  infos.Adresse3 = c.Adresse3;
  infos.Adresse4 = c.Adresse4;
  infos.CodePostal = c.CodePostal;
  infos.NumeroVille = c.NumeroVille;
  infos.NumeroPays = c.NumeroPays;
  infos.AdressePrivee = c.AdressePrivee;
  infos.CourrierPapierAutorise = c.CourrierPapierAutorise;
  // The department is asked of the table by row number rather than read from the copy, because it
  // may come from the town. That needs a real row, hence the existence test; a missing one gets
  // department 0.
  infos.NumeroDepartement =
      FXiCoordonnees->Existe(ANumeroCoordonnees) ? FXiCoordonnees->NumeroDepartement(ANumeroCoordonnees) : 0;
  infos.Ville = FXiVille->GetLibelle(c.NumeroVille);
  infos.Pays = FXiPays->GetNom(c.NumeroPays);
  // This must follow the assignment of NumeroDepartement above, since the code is looked up from
  // that settled number and not from the row.
  infos.CodeDepartement = FXiDepartement->StrCodeDepartement(infos.NumeroDepartement);
  return infos;
}

TypeInfosTelephone TRequetesCoordonnees::InfosTelephone(uint32_t ANumeroCoordonnees) const {
  const TypeCoordonnees c = CoordonneesOuNouvelles(ANumeroCoordonnees);
  // The values are matched to TypeInfosTelephone by position. Its first four fields are all
  // strings, so reordering them in the struct would still compile and would silently swap, say,
  // the dialling code and the number.
  return {c.TelephoneFixe, c.TelephonePortable.Indicatif, c.TelephonePortable.Numero, c.AutreTelephone, c.SMSAutorise};
}

TypeInfosWeb TRequetesCoordonnees::InfosWeb(uint32_t ANumeroCoordonnees) const {
  const TypeCoordonnees c = CoordonneesOuNouvelles(ANumeroCoordonnees);
  // This also fills by position: the e-mail must stay ahead of the web site, as both are strings.
  return {c.EMail, c.SiteInternet, c.EMailAutorise};
}

// --- Persons ---

TRequetesPersonne::TRequetesPersonne(TXiProfesseur* AXiProfesseur, TXiResponsable* AXiResponsable,
                                     TXiPersonnel* AXiPersonnel, TXiInspecteurPedagogique* AXiInspecteur,
                                     TRequetesCoordonnees* ARequetesCoordonnees)
    : FXiProfesseur(AXiProfesseur),
      FXiResponsable(AXiResponsable),
      FXiPersonnel(AXiPersonnel),
      FXiInspecteur(AXiInspecteur),
      FRequetesCoordonnees(ARequetesCoordonnees) {}

TypeInfosAdresse TRequetesPersonne::InfosAdresseResponsable(uint32_t ANumero) const {
  // The contact queries of all kinds of person take these two steps: person number to coordinates
  // row number, then row to flat record. Only the table passed to CoordonneesDe changes.
  return FRequetesCoordonnees->InfosAdresse(CoordonneesDe(FXiResponsable, ANumero));
}
TypeInfosTelephone TRequetesPersonne::InfosTelephoneResponsable(uint32_t ANumero) const {
  return FRequetesCoordonnees->InfosTelephone(CoordonneesDe(FXiResponsable, ANumero));
}
TypeInfosWeb TRequetesPersonne::InfosWebResponsable(uint32_t ANumero) const {
  return FRequetesCoordonnees->InfosWeb(CoordonneesDe(FXiResponsable, ANumero));
}
TypeInfosAdresse TRequetesPersonne::InfosAdresseProfesseur(uint32_t ANumero) const {
  return FRequetesCoordonnees->InfosAdresse(CoordonneesDe(FXiProfesseur, ANumero));
}
TypeInfosTelephone TRequetesPersonne::InfosTelephoneProfesseur(uint32_t ANumero) const {
  return FRequetesCoordonnees->InfosTelephone(CoordonneesDe(FXiProfesseur, ANumero));
}
TypeInfosWeb TRequetesPersonne::InfosWebProfesseur(uint32_t ANumero) const {
  return FRequetesCoordonnees->InfosWeb(CoordonneesDe(FXiProfesseur, ANumero));
}
TypeInfosAdresse TRequetesPersonne::InfosAdressePersonnel(uint32_t ANumero) const {
  return FRequetesCoordonnees->InfosAdresse(CoordonneesDe(FXiPersonnel, ANumero));
}
TypeInfosAdresse TRequetesPersonne::InfosAdresseInspecteur(uint32_t ANumero) const {
  return FRequetesCoordonnees->InfosAdresse(CoordonneesDe(FXiInspecteur, ANumero));
}

TypeTelephonePortable TRequetesPersonne::TelephonePortableProfesseur(uint32_t ANumero) const {
  // Going through the telephone record means that a missing teacher yields the dialling code of a
  // new row with its number, rather than an error.
  const TypeInfosTelephone telephone = InfosTelephoneProfesseur(ANumero);
  return {telephone.IndicatifTelPortable, telephone.NumeroTelPortable};
}

TCardinalDynArray TRequetesPersonne::NumerosResponsableDeVilleNumero(uint32_t ANumeroVille) const {
  return NumerosDeVille(FXiResponsable, *FRequetesCoordonnees, ANumeroVille);
}
TCardinalDynArray TRequetesPersonne::NumerosResponsableDePaysNumero(uint32_t ANumeroPays) const {
  return NumerosDePays(FXiResponsable, *FRequetesCoordonnees, ANumeroPays);
}
TCardinalDynArray TRequetesPersonne::NumerosProfesseurDeVilleNumero(uint32_t ANumeroVille) const {
  return NumerosDeVille(FXiProfesseur, *FRequetesCoordonnees, ANumeroVille);
}
TCardinalDynArray TRequetesPersonne::NumerosProfesseurDePaysNumero(uint32_t ANumeroPays) const {
  return NumerosDePays(FXiProfesseur, *FRequetesCoordonnees, ANumeroPays);
}
TCardinalDynArray TRequetesPersonne::NumerosPersonnelsDeVilleNumero(uint32_t ANumeroVille) const {
  return NumerosDeVille(FXiPersonnel, *FRequetesCoordonnees, ANumeroVille);
}
TCardinalDynArray TRequetesPersonne::NumerosInspecteursDeVilleNumero(uint32_t ANumeroVille) const {
  return NumerosDeVille(FXiInspecteur, *FRequetesCoordonnees, ANumeroVille);
}
uint32_t TRequetesPersonne::NombrePersonnelsDeVilleNumero(uint32_t ANumeroVille) const {
  // The count builds the full list and takes its size, so it costs as much as the list itself.
  // Callers that need both should ask for the list once.
  return static_cast<uint32_t>(NumerosPersonnelsDeVilleNumero(ANumeroVille).size());
}
uint32_t TRequetesPersonne::NombreInspecteursDeVilleNumero(uint32_t ANumeroVille) const {
  return static_cast<uint32_t>(NumerosInspecteursDeVilleNumero(ANumeroVille).size());
}

uint32_t TRequetesPersonne::NumeroResponsableDeNomEtPrenomsAdresse(const std::string& ANom, const std::string& APrenoms,
                                                                   const std::string& AAdresse1,
                                                                   uint32_t ANumeroCivilite) const {
  TypeResponsable masque{};
  masque.Nom = ANom;
  masque.Prenoms = APrenoms;
  // Only these three fields are filled because the search below compares just the first three
  // parts of the index key. The coordinates, its last part, are left out and checked through the
  // address instead.
  masque.NumeroCivilite = ANumeroCivilite;
  // Several guardians can share names and civility, so the address line picks among them. It is
  // compared byte for byte: "12 rue X" does not match "12 Rue X" here, whereas the accent-tolerant
  // search would accept it.
  for (uint32_t numero : FXiResponsable->FIndexParNomPrenomCiviliteEtCoordonnees->TrouverNumeros(masque, 3))
    if (FXiResponsable->Existe(numero) && InfosAdresseResponsable(numero).Adresse1 == AAdresse1) return numero;
  return 0;
}

uint32_t TRequetesPersonne::TrouverNumeroResponsableDeClePrimaire(const std::string& ANom, const std::string& APrenom,
                                                                  const std::string& AAdresse1,
                                                                  uint32_t ANumeroCivilite, bool AAuxAccentsPre) const {
  // The two modes treat text differently: this one passes it on untouched, while the rest of the
  // method trims it and ignores case and accents.
  if (!AAuxAccentsPre) return NumeroResponsableDeNomEtPrenomsAdresse(ANom, APrenom, AAdresse1, ANumeroCivilite);
  const std::string adresse1 = SansAccents(AAdresse1);
  TypeResponsable masque{};
  // The accents are removed only to choose where the index walk starts. The tests in the loop use
  // the caller's original names, which is equivalent because ChainesDifferentes ignores accents.
  masque.Nom = SansAccents(ANom);
  masque.Prenoms = SansAccents(APrenom);
  masque.NumeroCivilite = ANumeroCivilite;
  TypeIter<TypeResponsable> iter = FXiResponsable->FIndexParNomPrenomCiviliteEtCoordonnees->InitSearch(masque, 3);
  while (iter.Suivant()) {
    const TypeResponsable& responsable = iter.FArticle->FContenu;
    // The walk stops at the first entry whose names or civility no longer match, instead of
    // skipping it and reading on, so it covers one unbroken run of matching entries. A different
    // address does not end it, as the next entry may be a namesake living elsewhere.
    if (ChainesDifferentes(responsable.Nom, ANom) || ChainesDifferentes(responsable.Prenoms, APrenom) ||
        responsable.NumeroCivilite != ANumeroCivilite)
      break;
    if (!ChainesDifferentes(InfosAdresseResponsable(iter.Numero()).Adresse1, adresse1)) return iter.Numero();
  }
  return 0;
}

bool TRequetesPersonne::LesResponsablesOntDesAdressesDifferentes(uint32_t ANumero1, uint32_t ANumero2) const {
  const TypeInfosAdresse a1 = InfosAdresseResponsable(ANumero1), a2 = InfosAdresseResponsable(ANumero2);
  // The second guardian's field must be filled for a difference to count. With "3 rue A" against
  // an empty line the answer is no for this field, but with the two guardians exchanged it is yes.
  // The emptiness test is made on the untrimmed text.
  if (ChainesDifferentes(a1.Adresse1, a2.Adresse1) && !a2.Adresse1.empty()) return true;
  if (ChainesDifferentes(a1.Adresse2, a2.Adresse2) && !a2.Adresse2.empty()) return true;
  if (ChainesDifferentes(a1.CodePostal, a2.CodePostal) && !a2.CodePostal.empty()) return true;
  // Towns are compared by number, with 0 meaning not filled: first 5 and second 7 differ, first 0
  // and second 7 differ, first 5 and second 0 do not.
  return a2.NumeroVille != 0 && a2.NumeroVille != a1.NumeroVille;
}

// --- Persons of the timetable base ---

TRequetesZYVPersonne::TRequetesZYVPersonne(TXiAutreParticipantConseil* AXiAutreParticipantConseil,
                                           TXiPresidentConseil* AXiPresidentConseil, TXiEleve* AXiEleve,
                                           TXiProfesseur* AXiProfesseur, TXiResponsable* AXiResponsable,
                                           TXiPersonnel* AXiPersonnel, TXiInspecteurPedagogique* AXiInspecteur,
                                           TRequetesCoordonnees* ARequetesCoordonnees)
    : TRequetesPersonne(AXiProfesseur, AXiResponsable, AXiPersonnel, AXiInspecteur, ARequetesCoordonnees),
      FXiAutreParticipantConseil(AXiAutreParticipantConseil),
      FXiPresidentConseil(AXiPresidentConseil),
      FXiEleve(AXiEleve) {}

uint32_t TRequetesZYVPersonne::NombrePersonnelsDeVilleNumero(uint32_t ANumeroVille) const {
  // The qualified call is essential: an unqualified one would dispatch back to this override and
  // recurse without end. With 3 staff members, 1 chair and 2 other participants the result is 6,
  // although NumerosPersonnelsDeVilleNumero still lists only the 3 staff members.
  return TRequetesPersonne::NombrePersonnelsDeVilleNumero(ANumeroVille) + NombrePresidentsDeVilleNumero(ANumeroVille) +
         NombreAutresParticipantsDeVilleNumero(ANumeroVille);
}

TypeInfosAdresse TRequetesZYVPersonne::InfosAdresseEleve(uint32_t ANumero) const {
  return FRequetesCoordonnees->InfosAdresse(CoordonneesDe(FXiEleve, ANumero));
}
TypeInfosTelephone TRequetesZYVPersonne::InfosTelephoneEleve(uint32_t ANumero) const {
  return FRequetesCoordonnees->InfosTelephone(CoordonneesDe(FXiEleve, ANumero));
}
TypeInfosWeb TRequetesZYVPersonne::InfosWebEleve(uint32_t ANumero) const {
  return FRequetesCoordonnees->InfosWeb(CoordonneesDe(FXiEleve, ANumero));
}
TypeInfosAdresse TRequetesZYVPersonne::InfosAdressePresidentConseil(uint32_t ANumero) const {
  return FRequetesCoordonnees->InfosAdresse(CoordonneesDe(FXiPresidentConseil, ANumero));
}
TypeInfosTelephone TRequetesZYVPersonne::InfosTelephonePresidentConseil(uint32_t ANumero) const {
  return FRequetesCoordonnees->InfosTelephone(CoordonneesDe(FXiPresidentConseil, ANumero));
}
TypeInfosWeb TRequetesZYVPersonne::InfosWebPresidentConseil(uint32_t ANumero) const {
  return FRequetesCoordonnees->InfosWeb(CoordonneesDe(FXiPresidentConseil, ANumero));
}
TypeInfosAdresse TRequetesZYVPersonne::InfosAdresseAutreParticipantConseil(uint32_t ANumero) const {
  return FRequetesCoordonnees->InfosAdresse(CoordonneesDe(FXiAutreParticipantConseil, ANumero));
}
TypeInfosTelephone TRequetesZYVPersonne::InfosTelephoneAutreParticipantConseil(uint32_t ANumero) const {
  return FRequetesCoordonnees->InfosTelephone(CoordonneesDe(FXiAutreParticipantConseil, ANumero));
}
TypeInfosWeb TRequetesZYVPersonne::InfosWebAutreParticipantConseil(uint32_t ANumero) const {
  return FRequetesCoordonnees->InfosWeb(CoordonneesDe(FXiAutreParticipantConseil, ANumero));
}

bool TRequetesZYVPersonne::EleveAUnNumeroDePortable(uint32_t ANumero) const {
  // A number made only of blanks counts as none here, unlike in
  // LeResponsableAUnTelephonePortableDefini, which does not trim.
  return !Rogner(InfosTelephoneEleve(ANumero).NumeroTelPortable).empty();
}
bool TRequetesZYVPersonne::EleveAUneAdresseMail(uint32_t ANumero) const {
  return !Rogner(InfosWebEleve(ANumero).Email).empty();
}

TCardinalDynArray TRequetesZYVPersonne::NumerosEleveDeVilleNumero(uint32_t ANumeroVille) const {
  return NumerosDeVille(FXiEleve, *FRequetesCoordonnees, ANumeroVille);
}
TCardinalDynArray TRequetesZYVPersonne::NumerosEleveDePaysNumero(uint32_t ANumeroPays) const {
  return NumerosDePays(FXiEleve, *FRequetesCoordonnees, ANumeroPays);
}
TCardinalDynArray TRequetesZYVPersonne::NumerosPresidentsDeVilleNumero(uint32_t ANumeroVille) const {
  return NumerosDeVille(FXiPresidentConseil, *FRequetesCoordonnees, ANumeroVille);
}
TCardinalDynArray TRequetesZYVPersonne::NumerosAutresParticipantsDeVilleNumero(uint32_t ANumeroVille) const {
  return NumerosDeVille(FXiAutreParticipantConseil, *FRequetesCoordonnees, ANumeroVille);
}

// --- National identifiers ---

uint32_t TRequetesSconet::IdentSconetToTranslatedIdentSconet(uint32_t AIdentSconet) {
  // Values already translated come back unchanged, so applying this twice is harmless: 1234 gives
  // 101234, and 101234 gives 101234. EstDisponible relies on that fixed point to end its loop.
  if (AIdentSconet == IdentSconetNonValorise || AIdentSconet >= DecalageIdentSconet) return AIdentSconet;
  return AIdentSconet + DecalageIdentSconet;
}

uint32_t TRequetesSconet::TranslatedIdentSconetToIdentSconet(uint32_t AIdentSconet) {
  // The remainder brings 101234 back to 1234 and leaves 1234 as it is. The absent value needs its
  // own case, since 4294967295 % 100000 would turn it into the plausible identifier 67295.
  return AIdentSconet == IdentSconetNonValorise ? AIdentSconet : AIdentSconet % DecalageIdentSconet;
}

// The template bodies are in this source file, so code in another one could not instantiate them
// without moving the definitions.
template <class FDetenu>
bool TRequetesSconet::EstDisponible(uint32_t AIdentSconet, bool AIdentSconetValide, FDetenu ADetenuParUnAutre) {
  uint32_t ident = AIdentSconet;
  bool valide = AIdentSconetValide;
  // There are at most two passes. For 1234 the first tests 1234 and the second 101234, which
  // translates to itself and ends the loop. Starting from 101234 with validity not required, only
  // that value is tested, not 1234.
  for (;;) {
    if (ident == IdentSconetNonValorise || (valide && !EstValideIdentSconet(ident))) return false;
    if (ADetenuParUnAutre(ident)) return false;
    const uint32_t traduit = IdentSconetToTranslatedIdentSconet(ident);
    if (traduit == ident) return true;
    ident = traduit;
    // The translated form is 100000 or more, so keeping the validity test for the second pass
    // would reject every identifier.
    valide = false;
  }
}

template <class FDetenu>
uint32_t TRequetesSconet::DeterminerDisponible(uint32_t AIdentSconet, uint32_t AIdent, bool& ADonneParSconet,
                                               FDetenu ADetenuParUnAutre) {
  // A valid identifier is returned at once, without asking whether somebody else holds it as well.
  // Only replacement values go through the availability test.
  if (EstValideIdentSconet(AIdentSconet)) {
    ADonneParSconet = true;
    return AIdentSconet;
  }
  ADonneParSconet = false;
  uint32_t ident = AIdentSconet;
  // Beyond this point the value is either absent or translated. An absent one falls back on
  // AIdent; a translated one such as 101234 is reduced to 1234 and tried first, so the person
  // tends to keep the same number from one call to the next.
  if (ident == IdentSconetNonValorise)
    ident = AIdent;
  else if (EstTranslatedIdentSconet(ident))
    ident = ident % DecalageIdentSconet;
  // AIdent may itself be 100000 or more, or absent, hence the range test before it is accepted.
  if (EstValideIdentSconet(ident) && EstDisponible(ident, true, ADetenuParUnAutre)) return ident;
  // The bound guarantees an end even when every value is taken. Draws may repeat, so this is not
  // an exhaustive scan, and the absent value can be returned while a few identifiers remain free.
  for (uint32_t tirage = 0; tirage < DecalageIdentSconet; ++tirage) {
    const uint32_t candidat = TCustomCodage::GetRandomIndex(DecalageIdentSconet);
    // Nothing is reserved or written: the caller has to store the candidate before asking for
    // another person, or both may receive the same one.
    if (EstDisponible(candidat, true, ADetenuParUnAutre)) return candidat;
  }
  return IdentSconetNonValorise;
}

bool TRequetesSconet::EstUnIdentSconetDisponiblePourLesResponsables(uint32_t AIdentSconet,
                                                                    uint32_t ASaufNumeroResponsable,
                                                                    bool AIdentSconetValide) const {
  return EstDisponible(AIdentSconet, AIdentSconetValide, [&](uint32_t AIdent) {
    const uint32_t detenteur = FXiResponsable->NumeroArticleDIdentSconet(AIdent);
    // Holder 0 means that nobody has the identifier. The excepted guardian may hold it, or its
    // translated form, without making it unavailable to itself.
    return detenteur != 0 && detenteur != ASaufNumeroResponsable;
  });
}

uint32_t TRequetesSconet::DeterminerIdentSconetDisponiblePourLeResponsable(uint32_t ANumeroResponsable,
                                                                           bool& AttribueParSconet) const {
  // The flag is set before the lookup so that the caller also reads a defined value when the
  // guardian is missing.
  AttribueParSconet = false;
  const TArticleXi<TypeResponsable>* responsable = FXiResponsable->GetArticle(ANumeroResponsable);
  if (!responsable) return IdentSconetNonValorise;
  return DeterminerDisponible(responsable->FContenu.IdentSconet, responsable->FContenu.Ident, AttribueParSconet,
                              [&](uint32_t AIdent) {
                                const uint32_t detenteur = FXiResponsable->NumeroArticleDIdentSconet(AIdent);
                                return detenteur != 0 && detenteur != ANumeroResponsable;
                              });
}

bool TRequetesZYVSconet::EstUnIdentSconetDisponiblePourLesEleves(uint32_t AIdentSconet, uint32_t ASaufNumeroEleve,
                                                                 bool AIdentSconetValide) const {
  // Only pupils are searched, so an identifier held by a guardian remains available to a pupil,
  // and the reverse holds for the guardians' query.
  return EstDisponible(AIdentSconet, AIdentSconetValide, [&](uint32_t AIdent) {
    TypeEleve masque{};
    masque.IdPrv = AIdent;
    // The index can return several pupils for one identifier, so each is compared with the
    // excepted one. If pupils 8 and 12 both hold it and 8 is excepted, 12 still makes it
    // unavailable.
    for (uint32_t eleve : FXiEleve->FIndexParIdPrv->TrouverNumeros(masque, 1))
      if (eleve != ASaufNumeroEleve) return true;
    return false;
  });
}

uint32_t TRequetesZYVSconet::DeterminerIdentSconetDisponiblePourLEleve(uint32_t ANumeroEleve,
                                                                       bool& ADonneParSconet) const {
  ADonneParSconet = false;
  const TArticleXi<TypeEleve>* eleve = FXiEleve->GetArticle(ANumeroEleve);
  if (!eleve) return IdentSconetNonValorise;
  // IdPrv is the pupil's counterpart of the guardian's IdentSconet, with Ident as the fallback. A
  // pupil holding 250 gets 250 with the flag true; one holding 100250 gets 250 with the flag
  // false, provided no other pupil holds 250 or 100250.
  return DeterminerDisponible(eleve->FContenu.IdPrv, eleve->FContenu.Ident, ADonneParSconet, [&](uint32_t AIdent) {
    TypeEleve masque{};
    masque.IdPrv = AIdent;
    for (uint32_t autre : FXiEleve->FIndexParIdPrv->TrouverNumeros(masque, 1))
      if (autre != ANumeroEleve) return true;
    return false;
  });
}

}  // namespace nv
