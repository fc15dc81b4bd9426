// Identity cards come from the managed server as XML text: any text. The console's reader (in
// clear and obfuscated) and the demonstration server's reader take it; a card that the console
// reads writes, reads back and writes the same; a card that the server reads and writes again
// reads in the console with the same dates, name and counts.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "AdminServeur/Bases/CarteIdentite.h"
#include "CommunProduits/Serialisation/FormateurXml.h"
#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/Flux.h"
#include "Simulateurs/ServeurDemo/SauvegardesServeurDemo.h"

namespace
{
void Verifier(bool ACondition)
{
  if (!ACondition)
    std::abort();
}

std::string EnTexte(TCarteIdentiteCP& ACarte)
{
  TMemoryStream LFlux;
  {
    TFormateurXml LFormateur(&LFlux, false);
    ACarte.EcrireCarte(static_cast<TCustomFormateur&>(LFormateur).CommeFormatter());
  }
  return std::string(LFlux.Octets().begin(), LFlux.Octets().end());
}

bool Lire(TCarteIdentiteHlv& ACarte, const std::string& ATexte)
{
  try {
    ACarte.LireXML(ATexte);
    return true;
  } catch (const Exception&) {
    return false;
  }
}

void MemesChamps(const TCarteIdentiteHlv& A, const TCarteIdentiteHlv& B)
{
  Verifier(A.GetNomBaseOriginal() == B.GetNomBaseOriginal());
  Verifier(A.GetDateConstruction() == B.GetDateConstruction() && A.GetDateEcriture() == B.GetDateEcriture());
  for (size_t I = 0; I < CNombreNombresCarteIdentite; ++I)
    Verifier(A.Nombre(static_cast<TypeNombreCarteIdentite>(I)) == B.Nombre(static_cast<TypeNombreCarteIdentite>(I)));
}

void EssayerConsole(const std::string& ATexte, bool AEnClair)
{
  IPtr<TCarteIdentiteHlv> LCarte(Creer<TCarteIdentiteHlv>(AEnClair, true));
  if (!Lire(*LCarte, ATexte))
    return;
  // Dates go through the formatter in its own form, which the card's date rule does not read.
  LCarte->SetDateConstruction(0);
  LCarte->SetDateEcriture(0);
  const std::string LEcrit = EnTexte(*LCarte);
  IPtr<TCarteIdentiteHlv> LRelue(Creer<TCarteIdentiteHlv>(AEnClair, true));
  Verifier(Lire(*LRelue, LEcrit));
  MemesChamps(*LCarte, *LRelue);
  Verifier(LRelue->GetVersion() == CVersionCarteIdentite);
  if (AEnClair) {
    Verifier(LRelue->GetReferenceClient() == LCarte->GetReferenceClient());
    Verifier(EnTexte(*LRelue) == LEcrit);
  } else {
    Verifier(LRelue->GetReferenceClient() == CAucuneValeurCarteIdentite);
  }
}

void EssayerServeurDemo(const std::string& ATexte)
{
  TCarteDemo LDemo;
  if (!LireCarte(ATexte, LDemo))
    return;
  IPtr<TCarteIdentiteHlv> LCarte(Creer<TCarteIdentiteHlv>(false, true));
  Verifier(Lire(*LCarte, CarteEnTexte(LDemo)));
  Verifier(LCarte->GetDateConstruction() == LireDateCarte(DateCarte(LDemo.DateConstruction)));
  Verifier(LCarte->GetDateEcriture() == LireDateCarte(DateCarte(LDemo.DateEcriture)));
  for (size_t I = 0; I < CNombreNombresCarteIdentite; ++I) {
    const std::string LElement = ElementNombreCarteIdentite(static_cast<TypeNombreCarteIdentite>(I));
    // The server writes only the counts it knows, each as often as it read it.
    int32_t LAttendu = -1;
    for (const auto& [LNom, LNombre] : LDemo.Nombres)
      if (LNom == LElement && LNombre >= 0) {
        LAttendu = LNombre;
        break;
      }
    Verifier(LCarte->Nombre(static_cast<TypeNombreCarteIdentite>(I)) == LAttendu);
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  const std::string LTexte(reinterpret_cast<const char*>(AData), ATaille);
  EssayerConsole(LTexte, false);
  EssayerConsole(LTexte, true);
  EssayerServeurDemo(LTexte);
  return 0;
}
