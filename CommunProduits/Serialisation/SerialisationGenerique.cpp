/*
 * Holds the description of callable services as a tree of service, methods and parameters, and
 * writes or reads it in a current layout, a V1 layout and a write-only trace form. A tree is built
 * locally through TConstructeurInfoService or read from a peer; CalculerOffsets then derives modes
 * in use, frame offsets, stack size and floating-point mask for each method opened or read. V1
 * also carries offsets and the stack size, which its reader discards and recomputes. A return
 * value must come first among the parameters.
 */
#include "CommunProduits/Serialisation/SerialisationGenerique.h"

#include "Plateforme/Systeme/Unicode.h"
#include "CommunProduits/Serialisation/FSTout.h"
#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/Flux.h"

namespace
{

void Section(IFormatter* AFormateur, const char* ANom, const std::string& AValeur)
{
  AFormateur->EcrireDebutSection(ANom);
  AFormateur->EcrireChaine(AValeur);
  AFormateur->EcrireFinSection();
}
void Section(IFormatter* AFormateur, const char* ANom, int32_t AValeur)
{
  AFormateur->EcrireDebutSection(ANom);
  AFormateur->EcrireCompte(AValeur);
  AFormateur->EcrireFinSection();
}
// Kept apart from the Section overloads: a bool would promote to int32_t there and be written as a
// count.
void SectionBooleen(IFormatter* AFormateur, const char* ANom, bool AValeur)
{
  AFormateur->EcrireDebutSection(ANom);
  AFormateur->EcrireBooleen(AValeur);
  AFormateur->EcrireFinSection();
}
// Writes one subsection for each mode present; an empty set gives an empty section. A mode outside
// the range mpEntrant to mpRegles32En64 would not appear.
void SectionModes(IFormatter* AFormateur, const char* ANom, TypeModesParametre AModes)
{
  AFormateur->EcrireDebutSection(ANom);
  for (int m = mpEntrant; m <= mpRegles32En64; ++m)
    if (ContientMode(AModes, static_cast<TypeModeParametre>(m))) {
      auto LMode = static_cast<TypeModeParametre>(m);
      AFormateur->EcrireDebutSection("Mode");
      AFormateur->GetMethodesParametrees()->EcrireValeur(&LMode, 0, TypeInfo<TypeModeParametre>());
      AFormateur->EcrireFinSection();
    }
  AFormateur->EcrireFinSection();
}

IPtr<ISerialisateurParametre> LireSerialisateur(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  IPtr<IInterface> LLu;
  AFormateur->LireObjetInterface(LLu, AFormat);
  return LLu ? Comme<ISerialisateurParametre>(LLu) : nullptr;
}

// Checks a count before objects are created from it. With 10 bytes left, 10 passes and 11 raises;
// without a stream to measure, only negative counts are refused.
int32_t LireCompteVerifie(IFormatter* AFormateur)
{
  int32_t n = AFormateur->LireCompte();
  // Every description takes bytes of its own: a count beyond the bytes left is a forgery.
  TStream* LFlux = AFormateur->GetFlux();
  if (n < 0 || (LFlux && n > LFlux->GetSize() - LFlux->GetPosition()))
    throw EReadError(Flux_RS_ErreurLecture.Texte());
  return n;
}

}  // namespace

// ---- Parameter -----------------------------------------------------------------------------

void TInfoParametreServiceInvocable::SetSerialisateur(const IPtr<ISerialisateurParametre>& ASerialisateur)
{
  // Two non-null serialisers are compared, the new one judging the old; a first assignment or a
  // reset to null passes unchecked. A refusal leaves the old one in place.
  if (ASerialisateur && FSerialisateur && !ASerialisateur->EstCompatibleAvec(FSerialisateur.get()))
    throw Exception(SerialisationGenerique_RS_SerialisateursIncompatibles.Texte());
  FSerialisateur = ASerialisateur;
}

bool TInfoParametreServiceInvocable::EstFlottantEnRegistre() const
{
  // Reads Modes, not ModesAPriori, so the answer holds only once CalculerOffsets has run. A
  // floating-point value passed by reference travels as an address, hence false.
  return !ContientMode(Modes, mpParReference) && FSerialisateur && FSerialisateur->EstFlottant();
}

void TInfoParametreServiceInvocable::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  AFormateur->EcrireChaine(Nom);
  AFormateur->EcrireByte(ModesAPriori);
  AFormateur->EcrireObjetInterface(FSerialisateur.get(), AFormat);
  AFormateur->EcrireBooleen(NePasLibererLaValeur);
  AFormateur->EcrireBooleen(PlusieursParametres);
}

// Modes and Offset are not in the stream and keep their former values until the owning method runs
// CalculerOffsets.
void TInfoParametreServiceInvocable::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  Nom = AFormateur->LireChaine();
  ModesAPriori = AFormateur->LireByte();
  FSerialisateur = LireSerialisateur(AFormateur, AFormat);
  NePasLibererLaValeur = AFormateur->LireBooleen();
  PlusieursParametres = AFormateur->LireBooleen();
}

void TInfoParametreServiceInvocable::SerialiserV1(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  AFormateur->EcrireChaine(Nom);
  // V1 offsets are 8 lower: 32 goes out as 24. Zero, the offset of a result returned in a
  // register, must stay zero rather than become -8.
  AFormateur->EcrireCompte(Offset == 0 ? 0 : Offset - 8);
  AFormateur->EcrireByte(Modes);
  AFormateur->EcrireObjetInterface(FSerialisateur.get(), AFormat);
  AFormateur->EcrireBooleen(NePasLibererLaValeur);
  AFormateur->EcrireBooleen(PlusieursParametres);
}

void TInfoParametreServiceInvocable::DeserialiserV1(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  Nom = AFormateur->LireChaine();
  AFormateur->LireCompte();
  // The sender's modes in use become our declared ones.
  ModesAPriori = AFormateur->LireByte();
  FSerialisateur = LireSerialisateur(AFormateur, AFormat);
  NePasLibererLaValeur = AFormateur->LireBooleen();
  PlusieursParametres = AFormateur->LireBooleen();
}

void TInfoParametreServiceInvocable::SerialiserV1SousParametre(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  AFormateur->EcrireChaine(Nom);
  AFormateur->EcrireCompte(Offset);
  AFormateur->EcrireByte(Modes);
  AFormateur->EcrireObjetInterface(FSerialisateur.get(), AFormat);
  AFormateur->EcrireBooleen(NePasLibererLaValeur);
  AFormateur->EcrireBooleen(PlusieursParametres);
}

void TInfoParametreServiceInvocable::DeserialiserV1SousParametre(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  // Both V1 forms have the same fields in the same order; only the offset is encoded differently,
  // and the reader drops it.
  DeserialiserV1(AFormateur, AFormat);
}

void TInfoParametreServiceInvocable::SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  Section(AFormateur, "Classe", ClassName());
  Section(AFormateur, "Nom", Nom);
  Section(AFormateur, "Offset", Offset);
  SectionModes(AFormateur, "ModesAPriori", ModesAPriori);
  SectionModes(AFormateur, "Modes", Modes);
  AFormateur->EcrireDebutSection("Serialisateur");
  if (IPtr<IFSPourTrace> LTrace = Interroger<IFSPourTrace>(IPtr<IInterface>(FSerialisateur.get())))
    LTrace->SerialiserPourTrace(AFormateur, AFormat);
  AFormateur->EcrireFinSection();
  SectionBooleen(AFormateur, "NePasLibererLaValeur", NePasLibererLaValeur);
  SectionBooleen(AFormateur, "PlusieursParametres", PlusieursParametres);
}

// ---- Method --------------------------------------------------------------------------------

int32_t TInfoMethodeServiceInvocable::CreerInfoParametres(int32_t ANombre)
{
  // Parameters are appended, and the index returned is that of the first new one, so
  // CreerInfoParametres(1) gives the index of the parameter just added.
  int32_t LPremier = GetNombreParametres();
  for (int32_t i = 0; i < ANombre; ++i)
    FParametres.emplace_back(Creer<TInfoParametreServiceInvocable>(false));
  return LPremier;
}

// Run this after AvecValeurRetour, the parameters and their serialisers are set, since all of them
// shape the layout. Every derived value is overwritten, so it can be run again after a change.
void TInfoMethodeServiceInvocable::CalculerOffsets()
{
  const TypeModesParametre E = Mode(mpEntrant), R = Mode(mpParReference), R32 = Mode(mpRegles32En64);
  for (auto& LParametre : FParametres) {
    TInfoParametreServiceInvocable& p = *LParametre;
    // A parameter declared by value switches to reference only below 8 bytes, when its size fails
    // the register test; from 8 bytes up it stays by value.
    int32_t LTaille = p.GetTaille();
    // Each test compares the whole set, so any extra mode, such as mpSortant, leads to the last
    // branch. mpRegles32En64 only selects which size test applies, EstTailleDe1A4 instead of
    // EstTailleRegistre, and never remains in Modes.
    if (p.ModesAPriori == E)
      p.Modes = LTaille < 8 && !p.EstTailleRegistre() ? E | R : E;
    else if (p.ModesAPriori == (E | R32))
      p.Modes = LTaille < 8 && !p.EstTailleDe1A4() ? E | R : E;
    else if (p.ModesAPriori == (E | R))
      p.Modes = p.EstTailleRegistre() ? E : E | R;
    else if (p.ModesAPriori == (E | R | R32))
      p.Modes = p.EstTailleDe1A4() ? E : E | R;
    else
      p.Modes = p.ModesAPriori & static_cast<TypeModesParametre>(~R32);
  }
  // The sizes may be a peer's: the area is summed wide and refused beyond what a frame holds,
  // before anything narrow is stored.
  OffsetInterface = 24;
  // The first 8 bytes are the interface's own slot at offset 24, so the first parameter placed
  // lands at 8 + 24 = 32.
  int64_t LPile = 8;
  // A reference takes 8 bytes whatever the size of its value. Three parameters of 8 bytes each get
  // offsets 32, 40 and 48 and leave LPile at 32.
  auto Placer = [&LPile](TInfoParametreServiceInvocable& p) {
    p.Offset = TailleDecriteVerifiee(LPile + 24);
    LPile += ContientMode(p.Modes, mpParReference) ? 8 : p.GetTailleSurPile();
  };
  size_t LDebut = 0;
  if (AvecValeurRetour && !FParametres.empty()) {
    // A result returned in a register takes no room in the frame, so its offset is 0 and it loses
    // mpParReference, having no address to pass. Any other result is placed ahead of the remaining
    // parameters.
    TInfoParametreServiceInvocable& LResultat = *FParametres[0];
    if (LResultat.EstRenduEnRegistre()) {
      LResultat.Offset = 0;
      if (LResultat.Modes == (Mode(mpSortant) | R))
        LResultat.Modes = Mode(mpSortant);
    } else
      Placer(LResultat);
    LDebut = 1;
  }
  for (size_t i = LDebut; i < FParametres.size(); ++i)
    Placer(*FParametres[i]);
  // At least 32 bytes, rounded up to a multiple of 16: an LPile of 24 gives 32, 32 stays 32, and
  // 40 gives 55 / 16 * 16 = 48.
  TaillePile = TailleDecriteVerifiee(LPile < 32 ? 32 : (LPile + 15) / 16 * 16);

  MasqueSse = 0;
  // Value 1 would be the interface's slot and is never set; parameters use 2, 4 and 8, and later
  // ones are ignored. A result in a register has no slot and is skipped.
  uint32_t LBit = 2;
  for (size_t i = ResultatDansRegistre() ? 1 : 0; i < FParametres.size() && LBit <= 8; ++i) {
    if (FParametres[i]->EstFlottantEnRegistre())
      MasqueSse = static_cast<uint8_t>(MasqueSse | LBit);
    // The bit advances by slots, not by parameters: after a leading open array, which takes two, a
    // double passed by value sets 8 instead of 4.
    LBit <<= FParametres[i]->GetNombreEmplacements();
  }
}

void TInfoMethodeServiceInvocable::SerialiserParametres(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  AFormateur->EcrireCompte(GetNombreParametres());
  for (auto& LParametre : FParametres)
    AFormat->SerialiserObjet(LParametre.get(), AFormateur);
}

void TInfoMethodeServiceInvocable::DeserialiserParametres(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  int32_t n = LireCompteVerifie(AFormateur);
  // CreerInfoParametres appends, so the old parameters must go first. The new ones have to exist
  // before the loop, because DeserialiserObjet fills an object and creates none.
  FParametres.clear();
  CreerInfoParametres(n);
  for (auto& LParametre : FParametres)
    AFormat->DeserialiserObjet(LParametre.get(), AFormateur);
}

void TInfoMethodeServiceInvocable::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  AFormateur->EcrireChaine(Nom);
  AFormateur->EcrireBooleen(AvecValeurRetour);
  AFormateur->EcrireCompte(AutorisationsSpeciales);
  SerialiserParametres(AFormateur, AFormat);
  AFormateur->EcrireCompte(static_cast<int32_t>(FInfoCouplages.size()));
  for (auto& [LUtilisateur, LUtilise] : FInfoCouplages) {
    AFormateur->EcrireTableauInteger(LUtilisateur);
    AFormateur->EcrireTableauInteger(LUtilise);
  }
}

void TInfoMethodeServiceInvocable::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  Nom = AFormateur->LireChaine();
  AvecValeurRetour = AFormateur->LireBooleen();
  AutorisationsSpeciales = AFormateur->LireCompte();
  DeserialiserParametres(AFormateur, AFormat);
  // Needs the return flag and the complete parameter list read above; the couplings that follow
  // play no part in the layout.
  CalculerOffsets();
  int32_t n = LireCompteVerifie(AFormateur);
  FInfoCouplages.clear();
  for (int32_t i = 0; i < n; ++i) {
    auto LUtilisateur = AFormateur->LireTableauInteger();
    auto LUtilise = AFormateur->LireTableauInteger();
    FInfoCouplages.emplace_back(std::move(LUtilisateur), std::move(LUtilise));
  }
}

void TInfoMethodeServiceInvocable::SerialiserV1(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  AFormateur->EcrireChaine(Nom);
  AFormateur->EcrireCompte(TaillePile);
  AFormateur->EcrireBooleen(ResultatDansRegistre());
  AFormateur->EcrireCompte(AutorisationsSpeciales);
  AFormateur->EcrireCompte(OffsetInterface == 0 ? 0 : OffsetInterface - 8);
  SerialiserParametres(AFormateur, AFormat);
}

void TInfoMethodeServiceInvocable::DeserialiserV1(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  Nom = AFormateur->LireChaine();
  AFormateur->LireCompte();
  (void)AFormateur->LireBooleen();
  AutorisationsSpeciales = AFormateur->LireCompte();
  AFormateur->LireCompte();
  DeserialiserParametres(AFormateur, AFormat);
  // V1 has no return flag: a first parameter named exactly "Result" stands for one. This must
  // precede CalculerOffsets, which would otherwise place the result like an ordinary parameter.
  AvecValeurRetour = !FParametres.empty() && FParametres[0]->Nom == "Result";
  CalculerOffsets();
}

void TInfoMethodeServiceInvocable::SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  Section(AFormateur, "Classe", ClassName());
  Section(AFormateur, "Nom", Nom);
  SectionBooleen(AFormateur, "AvecValeurRetour", AvecValeurRetour);
  Section(AFormateur, "TaillePile", TaillePile);
  Section(AFormateur, "AutorisationsSpeciales", AutorisationsSpeciales);
  Section(AFormateur, "OffsetInterface", OffsetInterface);
  AFormateur->EcrireDebutSection("MasqueSse");
  AFormateur->EcrireByte(MasqueSse);
  AFormateur->EcrireFinSection();
  AFormateur->EcrireDebutSection("Parametres");
  for (auto& LParametre : FParametres) {
    AFormateur->EcrireDebutSection("Parametre");
    LParametre->SerialiserPourTrace(AFormateur, AFormat);
    AFormateur->EcrireFinSection();
  }
  AFormateur->EcrireFinSection();
  AFormateur->EcrireDebutSection("InfoCouplages");
  for (auto& [LUtilisateur, LUtilise] : FInfoCouplages) {
    AFormateur->EcrireDebutSection("InfoCouplage");
    AFormateur->EcrireDebutSection("CheminParamUtilisateur");
    AFormateur->EcrireTableauInteger(LUtilisateur);
    AFormateur->EcrireFinSection();
    AFormateur->EcrireDebutSection("CheminParamUtilise");
    AFormateur->EcrireTableauInteger(LUtilise);
    AFormateur->EcrireFinSection();
    AFormateur->EcrireFinSection();
  }
  AFormateur->EcrireFinSection();
}

// ---- Service -------------------------------------------------------------------------------

void TInfoServiceInvocable::SetNombreMethodes(int32_t ANombre)
{
  // Methods below ANombre keep their content; only the tail is cut or filled with new ones.
  if (ANombre < static_cast<int32_t>(FMethodes.size()))
    FMethodes.resize(ANombre);
  while (static_cast<int32_t>(FMethodes.size()) < ANombre)
    FMethodes.emplace_back(Creer<TInfoMethodeServiceInvocable>(false));
}

// Case is ignored, so "_addref" finds "_AddRef". The first match wins; null means none, and the
// method still belongs to the description.
TInfoMethodeServiceInvocable* TInfoServiceInvocable::GetMethodeParNom(const std::string& ANom)
{
  for (auto& LMethode : FMethodes)
    if (MajusculesInvariantes(LMethode->Nom) == MajusculesInvariantes(ANom))
      return LMethode.get();
  return nullptr;
}

// Strict mode refuses any output; otherwise a parameter that is both mpEntrant and mpSortant is
// accepted and a pure output refused. It tests the computed Modes, so CalculerOffsets must have
// run. No methods gives true.
bool TInfoServiceInvocable::EstSansSortie(bool AStrict)
{
  for (auto& LMethode : FMethodes)
    for (int32_t i = 0; i < LMethode->GetNombreParametres(); ++i) {
      TypeModesParametre LModes = LMethode->GetParametre(i).Modes;
      if (ContientMode(LModes, mpSortant) && (AStrict || !ContientMode(LModes, mpEntrant)))
        return false;
    }
  return true;
}

void TInfoServiceInvocable::SerialiserMethodes(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  AFormateur->EcrireCompte(GetNombreMethodes());
  for (auto& LMethode : FMethodes)
    AFormat->SerialiserObjet(LMethode.get(), AFormateur);
}

void TInfoServiceInvocable::DeserialiserMethodes(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  SetNombreMethodes(LireCompteVerifie(AFormateur));
  for (auto& LMethode : FMethodes)
    AFormat->DeserialiserObjet(LMethode.get(), AFormateur);
}

void TInfoServiceInvocable::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  AFormateur->EcrireGuid(GuidService);
  AFormateur->EcrireChaine(NomService);
  AFormateur->EcrireCompte(AutorisationsSpeciales);
  SerialiserMethodes(AFormateur, AFormat);
}

void TInfoServiceInvocable::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  GuidService = AFormateur->LireGuid();
  NomService = AFormateur->LireChaine();
  AutorisationsSpeciales = AFormateur->LireCompte();
  DeserialiserMethodes(AFormateur, AFormat);
}

void TInfoServiceInvocable::SerialiserV1(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  AFormateur->EcrireGuid(GuidService);
  AFormateur->EcrireChaine(NomService);
  SerialiserMethodes(AFormateur, AFormat);
}

void TInfoServiceInvocable::DeserialiserV1(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  GuidService = AFormateur->LireGuid();
  NomService = AFormateur->LireChaine();
  // V1 does not carry this field, so each service read in that layout gets this fixed value,
  // whatever it held before.
  AutorisationsSpeciales = 256;
  DeserialiserMethodes(AFormateur, AFormat);
}

void TInfoServiceInvocable::SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  AFormateur->EcrireDebutSection("GuidService");
  AFormateur->EcrireGuid(GuidService);
  AFormateur->EcrireFinSection();
  Section(AFormateur, "NomService", NomService);
  Section(AFormateur, "AutorisationsSpeciales", AutorisationsSpeciales);
  AFormateur->EcrireDebutSection("Methodes");
  for (auto& LMethode : FMethodes) {
    AFormateur->EcrireDebutSection("Methode");
    LMethode->SerialiserPourTrace(AFormateur, AFormat);
    AFormateur->EcrireFinSection();
  }
  AFormateur->EcrireFinSection();
}

// ---- Builder -------------------------------------------------------------------------------

TConstructeurInfoService::TConstructeurInfoService(const TGUID& AGuid, std::string ANom, int32_t AAutorisationsSpeciales,
                                                   int32_t ANombreMethodes)
    : FInfo(Creer<TInfoServiceInvocable>(AAutorisationsSpeciales))
{
  FInfo->GuidService = AGuid;
  FInfo->NomService = std::move(ANom);
  FInfo->SetNombreMethodes(ANombreMethodes);
  // ANombreMethodes includes these three base methods and must be at least 3. They receive only a
  // name here: without a call to Methode for their index, no layout is computed for them.
  FInfo->GetMethode(0)->Nom = "QueryInterface";
  FInfo->GetMethode(1)->Nom = "_AddRef";
  FInfo->GetMethode(2)->Nom = "_Release";
}

void TConstructeurInfoService::TerminerMethode()
{
  // The layout waits until the method is closed, when all its parameters are known. Clearing
  // FMethode afterwards makes a repeated call do nothing.
  if (FMethode)
    FMethode->CalculerOffsets();
  FMethode = nullptr;
}

void TConstructeurInfoService::Methode(int32_t AIndice, const std::string& ANom, int32_t AAutorisationsSpeciales)
{
  TerminerMethode();
  FMethode = FInfo->GetMethode(AIndice);
  FMethode->Nom = ANom;
  FMethode->AutorisationsSpeciales = AAutorisationsSpeciales;
}

// Call it after Methode and before any Parametre: CalculerOffsets takes parameter 0 for the
// result, and the V1 reader looks for this name there.
void TConstructeurInfoService::Resultat(const TTypeInfo* AInfo)
{
  FMethode->AvecValeurRetour = true;
  TInfoParametreServiceInvocable& LResultat = FMethode->GetParametre(FMethode->CreerInfoParametres(1));
  LResultat.Nom = "Result";
  LResultat.SetSerialisateur(CreerSerialisateur(AInfo));
  LResultat.ModesAPriori = ModesDepuisDrapeaux(TParamFlags{pfOut}, AInfo, false);
}

void TConstructeurInfoService::Parametre(const std::string& ANom, TParamFlags ADrapeaux, const TTypeInfo* AInfo, bool ATableauOuvert)
{
  TInfoParametreServiceInvocable& LParametre = FMethode->GetParametre(FMethode->CreerInfoParametres(1));
  LParametre.Nom = ANom;
  if (ATableauOuvert) {
    // AInfo describes the whole local array: the serialiser is made from its element type, then
    // bound to the array type itself.
    IPtr<ISerialisateurParametre> LSerialisateur = CreerSerialisateurTableauOuvert(AInfo->Element());
    if (LSerialisateur)
      LSerialisateur->LierTypeLocal(AInfo);
    LParametre.SetSerialisateur(LSerialisateur);
  } else
    LParametre.SetSerialisateur(CreerSerialisateur(AInfo));
  LParametre.ModesAPriori = ModesDepuisDrapeaux(ADrapeaux, AInfo, ATableauOuvert);
}

IPtr<IInfoServiceInvocable> TConstructeurInfoService::Terminer()
{
  // The last method has no later Methode call to close it. The reference returned is to the
  // builder's own description, not a copy.
  TerminerMethode();
  return IPtr<IInfoServiceInvocable>(FInfo.get());
}

void DeclarerClassesDescriptionsServices()
{
  DeclarerClasse<TInfoParametreServiceInvocable>();
  DeclarerClasse<TInfoMethodeServiceInvocable>();
  DeclarerClasse<TInfoServiceInvocable>();
}
