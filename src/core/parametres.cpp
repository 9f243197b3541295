// Typed parameters: the common part, the meta-information links, the instantiators, and the start-up
// declaration of the twelve parameter classes.
#include "core/parametres.h"

namespace nv {

// ---------------------------------------------------------------------------------------------------
// Tracing helpers

bool TraceActiveDelegue(const UniqueObjet<TCustomTracable>& ADelegue) { return !ADelegue || ADelegue->TraceActive(); }

void SetTraceActiveDelegue(UniqueObjet<TCustomTracable>& ADelegue, bool AValeur) {
  // A missing delegate counts as tracing active in TraceActiveDelegue, so an object pays for one
  // only once its setting is changed. The first call creates it, even when AValeur is true.
  if (!ADelegue) ADelegue.reset(Creer<TCustomTracable>());
  ADelegue->SetTraceActive(AValeur);
}

std::string TracerParagrapheClasse(const std::string& ANomClasse, TCustomTraceur* ATraceur,
                                   const std::function<std::string(TCustomTraceur*)>& AContenu) {
  // The tracer is resolved once here, and AContenu receives the resolved one, so content written
  // through it lands in the same place as the paragraph's start and end.
  TCustomTraceur* traceur = ATraceur ? ATraceur : TTraceurParDefaut::Traceur();
  std::string r = traceur->TracerDebutParagraphe("classe", ANomClasse);
  struct Niveau {
    TCustomTraceur* traceur;
    // Lowering the level in a destructor keeps the tracer's indentation balanced even when
    // AContenu throws, which matters because the default tracer is shared with later calls.
    ~Niveau() { traceur->SetIndentation(traceur->Indentation() - 1); }
  };
  {
    // Raised after the opening line is traced and lowered at the end of this block, before the
    // closing line, so both "classe" lines sit at the outer level and only the content is
    // indented.
    traceur->SetIndentation(traceur->Indentation() + 1);
    Niveau niveau{traceur};
    r += AContenu(traceur);
  }
  r += traceur->TracerFinParagraphe("classe");
  return r;
}

// ---------------------------------------------------------------------------------------------------
// TCustomParametre

TCustomParametre::~TCustomParametre() = default;

bool TCustomParametre::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<ISerialisationElements, ITracable>(this, iid, obj) ||
         TObjetSerialisable::ObtenirInterface(iid, obj);
}

void TCustomParametre::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  // The order is the format: inherited flag, name, FLibererValeur, FIndiceParcours, then the
  // value. DeserialiserTout reads in the same order, so a field added or moved here must be added
  // or moved there too.
  TObjetSerialisable::SerialiserTout(AFormatter, AFormat);
  AFormatter->WriteString(FNom);
  AFormatter->WriteBool(FLibererValeur);
  AFormatter->WriteInteger(FIndiceParcours);
  SerialiserValeur(AFormatter, AFormat);
}

void TCustomParametre::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TObjetSerialisable::DeserialiserTout(AFormatter, AFormat);
  // Runs before FLibererValeur is read from the formatter, so the old value is emptied while the
  // flag that went with it is still in place.
  ViderValeur();
  FNom.clear();
  AFormatter->ReadString(FNom);
  AFormatter->ReadBool(FLibererValeur);
  AFormatter->ReadInteger(FIndiceParcours);
  DeserialiserValeur(AFormatter, AFormat);
}

void TCustomParametre::Assign(const TCustomParametre* ASrc) {
  // Checked before ASrc is dereferenced. Only the name and FLibererValeur are copied at this
  // level; FIndiceParcours stays that of the target, although it is serialised.
  if (!ASrc) throw EInvalidCast(MsgTranstypageIncorrect);
  FNom = ASrc->FNom;
  FLibererValeur = ASrc->FLibererValeur;
}

void TCustomParametre::VerifierMemeClasse(const TCustomParametre* ASrc) const {
  // Demands exactly the same class, by the address of its TClasse: a descendant of this object's
  // class is refused as well as an unrelated one, and so is null.
  if (!ASrc || &ASrc->ClassType() != &ClassType()) throw EInvalidCast(MsgTranstypageIncorrect);
}

std::string TCustomParametre::TracerAttributs(TCustomTraceur*) { return std::string(); }

std::string TCustomParametre::TracerElements(bool, TCustomTraceur*) { return std::string(); }

std::string TCustomParametre::Tracer(bool AComplet, TCustomTraceur* ATraceur) {
  // With tracing off the answer is empty and no tracer is looked up or touched.
  if (!GetTraceActive()) return std::string();
  return TracerParagrapheClasse(ClassName(), ATraceur, [&](TCustomTraceur* traceur) {
    // Called in a statement of its own because C++ does not fix which operand of + is evaluated
    // first; this way the attributes are always traced before the elements.
    std::string r = TracerAttributs(traceur);
    return r + TracerElements(AComplet, traceur);
  });
}

// The null tracer makes TracerParagrapheClasse choose the default one.
std::string TCustomParametre::TraceDebug() { return GetTraceActive() ? Tracer(false, nullptr) : std::string(); }

void TCustomParametre::DeclarerInstanciateurs(IMetaInfoClasse* AMetaInfoClasse, TFabriqueParametre AFabrique) {
  if (!AMetaInfoClasse || !AFabrique) return;
  const TClasse& classe = AMetaInfoClasse->GetClasse();
  AMetaInfoClasse->AjouterExtension(IInstanciateur::IID, Creer<TInstanciateurParametre>(classe, AFabrique));
  AMetaInfoClasse->AjouterExtension(IInstanciateurParametre::IID, Creer<TInstanciateurParametre>(classe, AFabrique));
}

IPtr<IMetaInfoClasse> TCustomParametre::DeclarerMetaInfoClasseParametre(const TClasse& AClasse,
                                                                        TFabriqueParametre AFabrique,
                                                                        IPtr<IMetaInfo> (*AMetaInfoTypeDonnee)()) {
  // The lock spans every test and the addition that follows it. The steps below link two entries
  // to each other: the class leads to its value type through IAvecMetaInfoTypeDonnee, and the
  // value type leads back to one parameter class through IAvecClasseParametre.
  TVerrouMetaInfo verrou;
  IPtr<IMetaInfoClasse> metaInfo = TSingletonMetaInfo::GetMetaInfoClasse(AClasse);
  // Instantiators and type link are tested separately, so a repeated call adds nothing and a class
  // that has only one of the two receives the other.
  if (!Supports<IInstanciateur>(metaInfo)) DeclarerInstanciateurs(metaInfo.get(), AFabrique);
  if (!Supports<IAvecMetaInfoTypeDonnee>(metaInfo)) {
    IPtr<IMetaInfo> typeDonnee = AMetaInfoTypeDonnee();
    // Attached even when typeDonnee is null, so the class counts as linked and the type is not
    // asked for again; the destructor of the link allows for that null.
    metaInfo->AjouterExtension(IAvecMetaInfoTypeDonnee::IID,
                               Creer<TAvecMetaInfoTypeDonnee>(typeDonnee, metaInfo.get()));
    if (typeDonnee) {
      // The first parameter class declared for a value type stays its parameter class; a link left
      // empty by the death of that class's entry is taken by the next one.
      if (IPtr<IAvecClasseParametre> lien = Supports<IAvecClasseParametre>(typeDonnee)) {
        // If classes P and Q share a value type and P is declared first, both lead to the type,
        // but the type leads back to P alone.
        if (!lien->GetMetaInfoClasseParametre()) lien->SetMetaInfoClasseParametre(metaInfo.get());
      } else {
        typeDonnee->AjouterExtension(IAvecClasseParametre::IID, Creer<TAvecClasseParametre>(metaInfo.get()));
      }
    }
  }
  return metaInfo;
}

IPtr<IMetaInfoClasse> TCustomParametre::MetaInfoClasseParametreDe(IMetaInfo* AMetaInfoTypeDonnee) {
  IPtr<IAvecClasseParametre> lien = Supports<IAvecClasseParametre>(AMetaInfoTypeDonnee);
  // Null both for a value type that never had a parameter class and for one whose link was
  // emptied, so callers must test the result.
  return lien ? IPtr<IMetaInfoClasse>(lien->GetMetaInfoClasseParametre()) : nullptr;
}

IPtr<IMetaInfo> TCustomParametre::MetaInfoTypeDonneeDe(IMetaInfoClasse* AMetaInfoClasse) {
  IPtr<IAvecMetaInfoTypeDonnee> lien = Supports<IAvecMetaInfoTypeDonnee>(AMetaInfoClasse);
  return lien ? lien->GetMetaInfoTypeDonnee() : nullptr;
}

// ---------------------------------------------------------------------------------------------------
// Instantiators and meta-information links

bool TInstanciateurParametre::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IInstanciateurParametre>(this, iid, obj) || TCustomInstanciateur::ObtenirInterface(iid, obj);
}

TAvecMetaInfoTypeDonnee::~TAvecMetaInfoTypeDonnee() {
  if (!FMetaInfoTypeDonnee) return;
  IPtr<IAvecClasseParametre> lien = Supports<IAvecClasseParametre>(FMetaInfoTypeDonnee);
  // Empties the way back only if it still names this class. With P and Q on one value type and the
  // link naming P, the end of Q's entry leaves it alone, while the end of P's clears it; otherwise
  // the type would go on pointing to an entry that is gone.
  if (lien && lien->GetMetaInfoClasseParametre() == FClasseParametre) lien->SetMetaInfoClasseParametre(nullptr);
}

bool TAvecMetaInfoTypeDonnee::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IAvecMetaInfoTypeDonnee>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

bool TAvecClasseParametre::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IAvecClasseParametre>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

}  // namespace nv

// Constants at namespace scope in one source file are initialised from top to bottom, so where two
// of these classes share a value type, the order of these lines decides which is declared first.
NV_SERIALISABLE(nv::TParametreBooleen)
NV_SERIALISABLE(nv::TParametreCardinal)
NV_SERIALISABLE(nv::TParametreInteger)
NV_SERIALISABLE(nv::TParametreInt64)
NV_SERIALISABLE(nv::TParametreReal)
NV_SERIALISABLE(nv::TParametreSingle)
NV_SERIALISABLE(nv::TParametreDateTime)
NV_SERIALISABLE(nv::TParametreString)
NV_SERIALISABLE(nv::TParametreDuree)
NV_SERIALISABLE(nv::TParametreDomaine)
NV_SERIALISABLE(nv::TParametreInterface)
NV_SERIALISABLE(nv::TParametreObject)
