#include "AdminServeur/Application/GestionSkin.h"

#include <algorithm>

#include "CommunProduits/Fondation/ComparaisonsTypees.h"
#include "CommunProduits/Fondation/TraceSimple.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
// The light sets of the choosers are the drawing layer's sets 3 to 16, in this order (its 14th
// and 13th swapped).
constexpr size_t PositionsJeuxClairs[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 13, 15};

// The dark sets, which the drawing layer does not hold: light, medium, dark, darkest.
const TJeuxCouleurs JeuxSombres[] = {
  {0xDBD5ED, 0x5F33B9, 0x412272, 0x271646, ""}, {0x9CD8FF, 0x0562B3, 0x002E4D, 0x001929, ""}, {0xFCE7C7, 0xD5780E, 0x7B4B00, 0x543300, ""},
  {0xECEBB4, 0x888408, 0x504E0B, 0x322F06, ""}, {0xE1EFCA, 0x558600, 0x345700, 0x253E00, ""}, {0xFFDBEB, 0xC75E93, 0x7F1B4A, 0x5D1337, ""},
};
// Put in front of the sorted dark sets.
const TJeuxCouleurs JeuSombreEnTete{0xD2D2FF, 0x645CFF, 0x0F05CE, 0x2F2EA5, ""};
// Beyond the end of the dark list: the third dark set added.
constexpr size_t PositionSombreParDefaut = 2;
// Colour set number 0 at creation: the third light set.
constexpr size_t PositionJeuNumero0 = 2;

void TrierParNom(std::vector<TJeuxCouleurs>& AJeux)
{
  std::stable_sort(AJeux.begin(), AJeux.end(), [](const TJeuxCouleurs& a, const TJeuxCouleurs& b) {
    int32_t r = 0;
    ComparerTexte(a.Nom, b.Nom, r);
    return r < 0;
  });
}

bool Chercher(const std::vector<TJeuxCouleurs>& AJeux, const std::string& ANom, TJeuxCouleurs& AJeu)
{
  // An unnamed set cannot be asked for by name.
  if (!ANom.empty())
    for (const TJeuxCouleurs& j : AJeux) {
      int32_t r = 0;
      ComparerTexteSansCasse(j.Nom, ANom, r);
      if (r == 0) {
        AJeu = j;
        return true;
      }
    }
  AJeu = TJeuxCouleurs{};
  return false;
}

std::string NomA(const std::vector<TJeuxCouleurs>& AJeux, int32_t APosition)
{
  return APosition >= 0 && static_cast<size_t>(APosition) < AJeux.size() ? AJeux[static_cast<size_t>(APosition)].Nom : std::string();
}

// The dark mode of the drawing layer, read from the option at every call.
class TLecteurModeSombre : public TObjetInterfacable, public ILecteurModeSombre
{
  VN_CLASSE(TLecteurModeSombre, TObjetInterfacable, ILecteurModeSombre)
public:
  explicit TLecteurModeSombre(const TypeOptionsLibrairies_GestionThemesVCL* AOptions) : FOptions(AOptions) {}
  bool ModeSombre() override { return FOptions->themeactif && FOptions->ModeSombre; }

private:
  const TypeOptionsLibrairies_GestionThemesVCL* FOptions;  // weak: the options outlive the service
};
}  // namespace

class TGestionSkin::TAbonne : public TObjetInterfacable, public IAbonneJeuCouleursFenetre
{
  VN_CLASSE(TAbonne, TObjetInterfacable, IAbonneJeuCouleursFenetre)
public:
  explicit TAbonne(TGestionSkin* AService) : FService(AService) {}
  void SurChangementJeuCouleursFenetre(const std::string& ANom, int32_t AClaire, int32_t AMoyen, int32_t AFoncee, int32_t ASombre) override
  {
    if (FService)
      FService->SurChangementJeuCouleursFenetre({AClaire, AMoyen, AFoncee, ASombre, ANom});
  }
  TGestionSkin* FService;  // weak: cleared by the service before it goes
};

TGestionSkin::TGestionSkin(TGestionnaireInvocateursMultiples* AGestionnaire, const TypeOptionsLibrairies_GestionThemesVCL& AOptions)
    : TObjetInterfacable(true)
{
  // No style engine to load into: the theme option drives the drawing layer's dark mode, and a
  // style file is refused.
  if (AOptions.themeactif) {
    FInscriptionModeSombre = std::make_unique<TInscriptionService<ILecteurModeSombre>>(Creer<TLecteurModeSombre>(&AOptions));
    if (AOptions.chargementdepuisfichier)
      TTraceSimple::Tracer(NomTraceGestionSkin, Format(GestionSkin_RS_StyleFichierImpossible_S, {AOptions.fichier}), 1);
  }

  const std::vector<TJeuxCouleurs> LDessin = ListeJeuxCouleurs();
  for (size_t p : PositionsJeuxClairs)
    FClairs.push_back(LDessin.at(p));
  TrierParNom(FClairs);

  FSombres.assign(std::begin(JeuxSombres), std::end(JeuxSombres));
  FSombreParDefaut = FSombres[PositionSombreParDefaut];
  TrierParNom(FSombres);
  FSombres.insert(FSombres.begin(), JeuSombreEnTete);

  CreerSkinData(0);
  CreerSkinData(1);
  FParNumero[0] = LDessin.at(PositionsJeuxClairs[PositionJeuNumero0]);
  FParNumero[1] = JeuCouleursParDefaut();

  if (AGestionnaire) {
    FInvocateur = AGestionnaire->GetInvocateur<IAbonneJeuCouleursFenetre>();
    FAbonne = IPtr<IInterface>(static_cast<IAbonneJeuCouleursFenetre*>(Creer<TAbonne>(this)));
    FInvocateur->Abonner(FAbonne, false);
  }
}

TGestionSkin::~TGestionSkin()
{
  if (FInvocateur) {
    FInvocateur->Desabonner(FAbonne);
    static_cast<TAbonne*>(static_cast<IAbonneJeuCouleursFenetre*>(FAbonne.get()))->FService = nullptr;
  }
  FParNumero.clear();
  FClairs.clear();
  FSombres.clear();
  FSkinData.clear();
}

void TGestionSkin::CreerSkinData(int32_t AGenre)
{
  if (FSkinData.size() <= static_cast<size_t>(AGenre))
    FSkinData.resize(static_cast<size_t>(AGenre) + 1);
  // Replacing a kind frees the previous skin data.
  FSkinData[static_cast<size_t>(AGenre)].reset(Creer<TVnSkinData>());
  FSkinData[static_cast<size_t>(AGenre)]->SetAnimation(FAnimation);
}

TVnSkinData* TGestionSkin::GetSkinData(int32_t AGenre)
{
  if (AGenre < 0 || static_cast<size_t>(AGenre) >= FSkinData.size() || !FSkinData[static_cast<size_t>(AGenre)])
    throw EListError(Controls_RS_IndiceHorsLimites_D, {AGenre});
  return FSkinData[static_cast<size_t>(AGenre)].get();
}

void TGestionSkin::AffecterSkinData(TControl* AControl, int32_t AGenre)
{
  if (ISkinnable* s = TOutilSkinnable::Skinnable(AControl))
    s->SetVnSkinData(GetSkinData(AGenre));
}

TJeuxCouleurs TGestionSkin::GetJeuxCouleursSkin(int32_t AGenre) { return GetSkinData(AGenre)->GetJeuCouleurs(); }

TJeuxCouleurs TGestionSkin::GetJeuxCouleursParNumero(int32_t ANumero)
{
  auto it = FParNumero.find(ANumero);
  if (it == FParNumero.end())
    throw EListError(Controls_RS_IndiceHorsLimites_D, {ANumero});
  return it->second;
}

void TGestionSkin::SetJeuxCouleursParNumero(int32_t ANumero, const TJeuxCouleurs& AJeu)
{
  FParNumero[ANumero] = AJeu;
  if (ANumero >= 0 && static_cast<size_t>(ANumero) < FSkinData.size() && FSkinData[static_cast<size_t>(ANumero)])
    FSkinData[static_cast<size_t>(ANumero)]->SetJeuCouleurs(AJeu);
}

std::string TGestionSkin::NomJeuxCouleursClairs(int32_t APosition) { return NomA(FClairs, APosition); }
std::string TGestionSkin::NomJeuxCouleursSombres(int32_t APosition) { return NomA(FSombres, APosition); }

bool TGestionSkin::ChercherJeuxCouleursClairs(const std::string& ANom, TJeuxCouleurs& AJeu)
{
  if (Chercher(FClairs, ANom, AJeu))
    return true;
  // The light choices end with the default set ("NEUTRE", given beyond the end of the list):
  // a setting that names it finds it too.
  return Chercher({JeuCouleursParDefaut()}, ANom, AJeu);
}
bool TGestionSkin::ChercherJeuxCouleursSombres(const std::string& ANom, TJeuxCouleurs& AJeu) { return Chercher(FSombres, ANom, AJeu); }

TJeuxCouleurs TGestionSkin::GetJeuxCouleursClairs(int32_t APosition)
{
  if (APosition >= 0 && static_cast<size_t>(APosition) < FClairs.size())
    return FClairs[static_cast<size_t>(APosition)];
  return JeuCouleursParDefaut();
}

TJeuxCouleurs TGestionSkin::GetJeuxCouleursSombres(int32_t APosition)
{
  if (APosition >= 0 && static_cast<size_t>(APosition) < FSombres.size())
    return FSombres[static_cast<size_t>(APosition)];
  return FSombreParDefaut;
}

void TGestionSkin::SetJeuxCouleursApplication(const TJeuxCouleurs& AJeu)
{
  FJeuApplication = AJeu;
  for (auto& s : FSkinData)
    if (s)
      s->SetJeuCouleurs3(AJeu);
}

void TGestionSkin::SetAnimationJauge(TProgressionAnimation AAnimation)
{
  FAnimation = AAnimation;
  for (auto& s : FSkinData)
    if (s)
      s->SetAnimation(AAnimation);
}

void TGestionSkin::SurChangementJeuCouleursFenetre(const TJeuxCouleurs& AJeu)
{
  if (FSkinData.size() > 1 && FSkinData[1])
    FSkinData[1]->SetJeuCouleurs(AJeu);
}
