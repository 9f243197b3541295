// The colour sets (see jeux_couleurs.h).
#include "core/jeux_couleurs.h"

#include <cstdio>
#include <optional>

#include "core/textes_traduits.h"

namespace nv {

namespace {

// Turns a constant table of shades and resource names into complete colour sets, compares sets,
// derives their text key and holds the default set of the process. JeuxCouleurs picks a table row
// by enum value, copies its shades into named fields and loads the name text. The default lives in
// one optional, which DefinirJeuxCouleursParDefaut fills and JeuxCouleursParDefaut reads, falling
// back to "Souris" while it is empty.
struct TJeuPredefini {
  const TChaineRessource& Nom;
  TColor Couleurs[7];
};

const TChaineRessource& Nom(const char* ANom, const char* ATexte) {
  return DeclarerChaineRessource("NvJeuxCouleurs", ANom, ATexte);
}

// Rows must follow the order of EnumJeuCouleurs, because the enum value is the index; the compiler
// does not notice two swapped rows. The names come from function calls, so the table is filled
// during static initialisation and must not be read from another file's static initialiser.
const TJeuPredefini GJeuxPredefinis[NombreJeuxCouleursPredefinis] = {
    {Nom("JeuSouris", "Souris"), {0xF2F2F2, 0xD9D9D9, 0xCCCCCC, 0xB3B3B3, 0x999999, 0x737373, 0x4D4D4D}},
    {Nom("JeuArdoise", "Ardoise"), {0xFFF0F1, 0xE5CFD1, 0xD6C3C5, 0xBBABAD, 0xA49395, 0x826B6D, 0x604F51}},
    {Nom("JeuTomette", "Tomette"), {0xF2F4FF, 0xCED3F2, 0xB8BDE5, 0x8D96D9, 0x606BBF, 0x364199, 0x1D2773}},
    {Nom("JeuOlive", "Olive"), {0xE5FFFE, 0xC2F2F1, 0x8DD9D6, 0x66CCC9, 0x3EB3AF, 0x1C8C89, 0x0A6663}},
    {Nom("JeuCaramel", "Caramel"), {0xF2F9FF, 0xCCE7FF, 0x8CC6FF, 0x66B2FF, 0x3D97F2, 0x1369BF, 0x004C99}},
    {Nom("JeuIris", "Iris"), {0xFFF4F2, 0xFADDD9, 0xF2BDB6, 0xF29D91, 0xCC7B70, 0xB35447, 0x8C362A}},
    {Nom("JeuMenthe", "Menthe"), {0xF5FFF2, 0xD5F2CE, 0xC1E5B8, 0xA5D998, 0x7ABF69, 0x50993D, 0x327322}},
    {Nom("JeuGivre", "Givré"), {0xFFFCF2, 0xF2EACE, 0xE5DAAC, 0xD9C782, 0xBFAA56, 0x99842E, 0x736017}},
    {Nom("JeuViolette", "Violette"), {0xFFF2FA, 0xF9D8EC, 0xE5B8D4, 0xE5A1CB, 0xCC70A9, 0xA64280, 0x80265D}},
    {Nom("JeuChocolat", "Chocolat"), {0xF2F8FF, 0xCEDFF2, 0xA1BDE5, 0x7FA4D7, 0x5682BF, 0x2E5B99, 0x173D73}},
    {Nom("JeuNoisette", "Noisette"), {0xE5F7FF, 0xC3DBE5, 0x8FBACC, 0x71AEC8, 0x4B8AA6, 0x1C617E, 0x014664}},
    {Nom("JeuAmande", "Amande"), {0xF2FFFB, 0xCFE5DF, 0xAAD1C6, 0x8CCCB8, 0x63A692, 0x367D68, 0x11644B}},
    {Nom("JeuBonbon", "Bonbon"), {0xF9F2FF, 0xE0CEF2, 0xD7B2FB, 0xC893FB, 0xAB63F1, 0x852CDE, 0x6600CC}},
    {Nom("JeuMauve", "Mauve"), {0xFFF2FF, 0xEFCDEF, 0xDFA1DE, 0xD683D5, 0xBF60BE, 0xA41FA1, 0x870285}},
    {Nom("JeuBleuet", "Bleuet"), {0xFFF6F2, 0xFCD5C6, 0xFCB89E, 0xFEA380, 0xFB7743, 0xFC4B05, 0x993B00}},
    {Nom("JeuMandarine", "Mandarine"), {0xEDF5FF, 0xC8DEFC, 0xA1C7FB, 0x80B6FE, 0x4392FD, 0x0266EE, 0x0044CC}},
    {Nom("JeuPrairie", "Prairie"), {0xE5FFE5, 0xC8EFC8, 0x8CD88C, 0x6DD06D, 0x36A836, 0x177317, 0x015901}},
    {Nom("JeuFraise", "Fraise"), {0xF2F2FF, 0xDADAF2, 0xAAAAF2, 0x9999FA, 0x5555E7, 0x2525CC, 0x080899}},
    {Nom("JeuChamois", "Chamois"), {0xEEFBFA, 0xD7EEED, 0xB2D7D6, 0x99CAC8, 0x7CB5B3, 0x619896, 0x517E7C}},
    {Nom("JeuBanquise", "Banquise"), {0xFFF7E5, 0xE2D4B6, 0xE3CFA3, 0xE2C17A, 0xE3B44F, 0xB18525, 0xB07902}},
    {Nom("JeuAzur", "Azur"), {0xFFF2E6, 0xF3D8C2, 0xE6C1A1, 0xE6A873, 0xD4853F, 0xD37320, 0xD46300}},
};

// The local static is built on first use, so it does not depend on initialisation order between
// files.
std::optional<TJeuxCouleurs>& JeuxCouleursDefinis() {
  static std::optional<TJeuxCouleurs> jeu;
  return jeu;
}

}  // namespace

// Two copies of a set loaded in different languages still compare equal.
bool TJeuxCouleurs::MemesCouleurs(const TJeuxCouleurs& AAutre) const {
  return CouleurLight == AAutre.CouleurLight && CouleurLegere == AAutre.CouleurLegere &&
         CouleurClaire == AAutre.CouleurClaire && CouleurMoyen1 == AAutre.CouleurMoyen1 &&
         CouleurMoyen2 == AAutre.CouleurMoyen2 && CouleurFoncee == AAutre.CouleurFoncee &&
         CouleurSombre == AAutre.CouleurSombre;
}

// A set with a name but seven zero colours still counts as empty.
bool TJeuxCouleurs::EstVide() const { return MemesCouleurs(TJeuxCouleurs()); }

TJeuxCouleurs JeuxCouleurs(EnumJeuCouleurs AJeu) {
  // Olive has value 3, so it reads the fourth row, from 0xE5FFFE to 0x0A6663. The index is not
  // checked.
  const TJeuPredefini& jeu = GJeuxPredefinis[static_cast<size_t>(AJeu)];
  TJeuxCouleurs resultat;
  resultat.CouleurLight = jeu.Couleurs[0];
  resultat.CouleurLegere = jeu.Couleurs[1];
  resultat.CouleurClaire = jeu.Couleurs[2];
  resultat.CouleurMoyen1 = jeu.Couleurs[3];
  resultat.CouleurMoyen2 = jeu.Couleurs[4];
  resultat.CouleurFoncee = jeu.Couleurs[5];
  resultat.CouleurSombre = jeu.Couleurs[6];
  // The result keeps this text; a later language change shows only in a new call.
  resultat.Nom = ChargerChaineRessource(jeu.Nom);
  return resultat;
}

// Caramel's darkest shades, 0x004C99 then 0x1369BF, begin the key as "4C991369BF"; an empty set
// gives "0000000".
std::string CleJeuxCouleurs(const TJeuxCouleurs& AJeuxCouleurs) {
  std::string cle;
  char chiffres[16];
  for (TColor couleur : {AJeuxCouleurs.CouleurSombre, AJeuxCouleurs.CouleurFoncee, AJeuxCouleurs.CouleurMoyen2,
                         AJeuxCouleurs.CouleurMoyen1, AJeuxCouleurs.CouleurClaire, AJeuxCouleurs.CouleurLegere,
                         AJeuxCouleurs.CouleurLight}) {
    // A 32-bit value needs at most eight digits plus the terminator, so the buffer suffices.
    std::snprintf(chiffres, sizeof(chiffres), "%X", static_cast<uint32_t>(couleur));
    cle += chiffres;
  }
  return cle;
}

TJeuxCouleurs JeuxCouleursParDefaut() {
  const std::optional<TJeuxCouleurs>& jeu = JeuxCouleursDefinis();
  // Tests whether a set was stored, not its colours: a stored empty set is returned as it is.
  return jeu ? *jeu : JeuxCouleursSouris();
}

void DefinirJeuxCouleursParDefaut(const TJeuxCouleurs& AJeuxCouleurs) { JeuxCouleursDefinis() = AJeuxCouleurs; }

}  // namespace nv
