// Call and answer payloads from a peer, and the parameters they carry: the payload readers,
// then the in-parameters of a declared method read as the executing side reads them; and the
// same bytes read as a published proxy (a peer's service description with its serialisers).

#include <cstddef>
#include <cstdint>

#include "CommunProduits/ModulesCommunProduits.h"
#include "CommunProduits/Serialisation/FormatAppelService.h"
#include "CommunProduits/Serialisation/SerialisateurParametreCompose.h"
#include "CommunProduits/Serialisation/SerialisationGenerique.h"
#include "CommunProduits/Serialisation/BinaryFormatter.h"
#include "CommunProduits/Serialisation/FSTout.h"
#include "CommunProduits/Serialisation/TableauxDynamiques.h"

namespace
{

struct TPointFuzz
{
  int32_t X = 0;
  std::string Nom;
  std::vector<double> Valeurs;
};

}  // namespace

VN_RECORD(TPointFuzz, VN_CHAMP(X), VN_CHAMP(Nom), VN_CHAMP(Valeurs));

namespace
{

// One method with a parameter of each kind that a call may carry.
struct TMethodeFuzz
{
  TMethodeFuzz()
  {
    TConstructeurInfoService L(TGUID::Nouveau(), "IFuzz", 0, 4);
    L.Methode(3, "M");
    L.Resultat(TypeInfo<std::string>());
    L.Parametre("A", TParamFlags{}, TypeInfo<int32_t>());
    L.Parametre("B", TParamFlags{pfConst}, TypeInfoSerialisable<TPointFuzz>());
    L.Parametre("C", TParamFlags{pfConst}, TypeInfoSerialisable<std::vector<int32_t>>(), true);
    L.Parametre("D", TParamFlags{pfVar}, TypeInfoSerialisable<std::vector<std::string>>());
    L.Parametre("E", TParamFlags{}, TypeInfo<std::array<int16_t, 4>>());
    L.Parametre("F", TParamFlags{pfConst}, TypeInfo<IPtr<IFSTout>>());
    Info = L.Terminer();
  }
  IPtr<IInfoServiceInvocable> Info;
};

void LireParametres(const TBytes& AOctets)
{
  static TMethodeFuzz LMethode;
  TInfoMethodeServiceInvocable* M = LMethode.Info->GetMethode(3);
  std::string R;
  int32_t A = 0;
  TPointFuzz B;
  std::vector<int32_t> C;
  std::vector<std::string> D;
  std::array<int16_t, 4> E{};
  IPtr<IFSTout> F;
  void* LArguments[] = {&R, &A, &B, &C, &D, &E, &F};
  TBytesStream LFlux(AOctets);
  TBinaryFormatter LFormateur(&TEncoding::UTF8(), &LFlux, false);
  for (int32_t i = 0; i < M->GetNombreParametres(); ++i)
    if (ContientMode(M->GetParametre(i).Modes, mpEntrant))
      M->GetParametre(i).GetSerialisateur()->DeserialiserValeur(LArguments[i], LFormateur.CommeFormatter(), FormatSerialisation<TFSTout>(),
                                                                false);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  // Started once, shut down at exit like a program entry.
  static TModulesDemarres LModules(ModulesPlateformeEtCommunProduits());
  TBytes LOctets(AData, AData + ATaille);
  try {
    TAppelServiceRecu LAppel = LireAppel(LOctets);
    LireParametres(LAppel.Parametres);
  } catch (const std::exception&) {}
  try {
    LireReponse(LOctets, nullptr);
  } catch (const std::exception&) {}
  try {
    TBytesStream LFlux(LOctets);
    TBinaryFormatter LFormateur(&TEncoding::UTF8(), &LFlux, false);
    IPtr<IInterface> LObjet;
    LFormateur.LireObjetInterface(LObjet, FormatSerialisation<TFSTout>());
  } catch (const std::exception&) {}
  return 0;
}
