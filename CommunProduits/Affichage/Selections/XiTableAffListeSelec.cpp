#include "CommunProduits/Affichage/Selections/XiTableAffListeSelec.h"

namespace
{
const TInfoChamp* LierChamp(TCustomXi* AXi, const std::string& ANom, const TTypeInfo* AType)
{
  const TInfosChamps* LInfos = AXi ? AXi->InfosChamps() : nullptr;
  if (ANom.empty() || !LInfos)
    return nullptr;
  const TInfoChamp* LChamp = LInfos->GetInfoChamp(ANom);
  if (!LChamp || (AType && LChamp->GetTypeInfo() != AType))
    return nullptr;
  return LChamp;
}
}  // namespace

// ---- TXiTableAffListeSelec_ ----------------------------------------------------------------

void TXiTableAffListeSelec_::SetTableAff(TTableAff_* ATableAff)
{
  FTableAff = ATableAff;
  FSansDeploiementParCumul = ATableAff != nullptr;
}

void TXiTableAffListeSelec_::DefinirChamps(const std::string& ANomNumeroPere, const std::string& ANomEstUnCumul,
                                           const std::string& ANomDeployable, const std::string& ANomEstDeploye,
                                           const std::string& ANomValeurTri, const std::string& ANomVisible)
{
  TXiTableAffListe_::DefinirChamps(ANomNumeroPere, ANomEstUnCumul, ANomDeployable, ANomEstDeploye, ANomValeurTri, ANomVisible);
  FAvecChampCumul = LierChamp(this, ANomEstUnCumul, TypeInfo<bool>()) != nullptr;
}

void TXiTableAffListeSelec_::Vider()
{
  TXiTableAffListe_::Vider();
  Videe = true;
}

// Without a binder (between creation and binding) the display table's own rules answer.

bool TXiTableAffListeSelec_::EstLigneAffichee(uint32_t ANumero)
{
  return FTableAff ? FTableAff->EstLigneAffichee(ANumero) : TXiTableAffListe_::EstLigneAffichee(ANumero);
}

bool TXiTableAffListeSelec_::LigneFiltree(const void* AContenu) { return !FTableAff || FTableAff->FiltrerArticle(AContenu); }

int32_t TXiTableAffListeSelec_::ComparerContenus(const void* AContenu1, const void* AContenu2)
{
  return FTableAff ? FTableAff->ComparerContenus(AContenu1, AContenu2) : 0;
}

bool TXiTableAffListeSelec_::EstDeployable(uint32_t ANumero, const void* AContenu)
{
  return FTableAff ? FTableAff->EstDeployable(ANumero, AContenu) : TXiTableAffListe_::EstDeployable(ANumero, AContenu);
}

void TXiTableAffListeSelec_::SurDeploiement(uint32_t ANumero, const void* AContenu, bool ADeploye)
{
  if (FTableAff)
    FTableAff->SurDeploiement(ANumero, AContenu, ADeploye);
}

bool TXiTableAffListeSelec_::GetInfoCumul(uint32_t ANumero, TypeInfoCumul& AInfo)
{
  if (FAvecChampCumul || !FTableAff)
    return TXiTableAffListe_::GetInfoCumul(ANumero, AInfo);
  return FTableAff->GetInfoCumul(ANumero, AInfo);
}

void TXiTableAffListeSelec_::CalculerInfoCumul(TypeInfoCumul& AInfo, uint32_t ANumero, const void* AContenu)
{
  if (FTableAff)
    AInfo = FTableAff->CreerInfoCumul(ANumero, AContenu);
}

bool TXiTableAffListeSelec_::DeployerTout(bool ADeploye, bool& AContexte, TTableauCardinaux& ANumeros)
{
  AContexte = false;
  ANumeros = {};
  return FTableAff ? FTableAff->ToutDeployer(ADeploye) : false;
}

bool TXiTableAffListeSelec_::ComparerSurColonne(const void*, const void*, int32_t, int32_t& AResultat)
{
  AResultat = 0;
  return false;
}

bool TXiTableAffListeSelec_::EstToutDeploye() { return FTableAff ? FTableAff->EstToutDeploye() : TXiTableAffListe_::EstToutDeploye(); }

// ---- TTableAff_ ----------------------------------------------------------------------------

void TTableAff_::DefinirChamps(const std::string& ANomDeploiement, const std::vector<std::string>& ANomsRef, const std::string& ANomParent,
                               const std::string& ANomVisible, TXiTableAffListeSelec_* AXi)
{
  FChampRef = nullptr;
  FXi = AXi;
  FChampDeploiement = LierChamp(AXi, ANomDeploiement, TypeInfo<bool>());
  FChampParent = LierChamp(AXi, ANomParent, TypeInfo<uint32_t>());
  FChampVisible = LierChamp(AXi, ANomVisible, TypeInfo<bool>());
  if (ANomsRef.size() == 1)
    FChampRef = LierChamp(AXi, ANomsRef.front(), nullptr);
}

bool TTableAff_::EstToutDeploye() { return FXi && FXi->EstToutDeployeHerite(); }

bool TTableAff_::ToutDeployer(bool ADeploye)
{
  if (!FXi)
    return false;
  bool LContexte = false;
  TTableauCardinaux LNumeros;
  return FXi->DeployerToutHerite(ADeploye, LContexte, LNumeros);
}

TTableauCardinaux TTableAff_::GetListeFils(uint32_t ARefPere, bool AFilsDirects) const
{
  return FXi ? FXi->GetDescendants(ARefPere, AFilsDirects, false) : TTableauCardinaux{};
}

uint32_t TTableAff_::GetRef(const void* AContenu) const { return FChampRef && AContenu ? FChampRef->GetCardinal(AContenu) : 0; }

void TTableAff_::SetRef(void* AContenu, uint32_t ARef) const
{
  if (FChampRef && AContenu)
    FChampRef->SetCardinal(AContenu, ARef);
}

uint32_t TTableAff_::GetParent(const void* AContenu) const { return FChampParent && AContenu ? FChampParent->GetCardinal(AContenu) : 0; }

bool TTableAff_::GetDeploiement(const void* AContenu) const
{
  return FChampDeploiement && AContenu && FChampDeploiement->GetBoolean(AContenu);
}

bool TTableAff_::GetVisible(const void* AContenu) const { return FChampVisible && AContenu && FChampVisible->GetBoolean(AContenu); }

// ---- Group rows ----------------------------------------------------------------------------

void ConstruireInfoCumul(TXiTableAffListeSelec_* ATable, TypeInfoCumul& AInfo, uint32_t ANumero, const void* AContenu,
                         const TypeOptionsAffichageCumul& AOptions)
{
  bool LAvecFils = ATable && ATable->GetDescendants(ANumero, true, false).Length() > 0;
  bool LDeploye = AOptions.FEstDeploye && LAvecFils;
  if (AOptions.FNiveauMax == 1)
    AInfo.CreateLigneSeule(LDeploye, AInfo.DessinCumul);
  else
    AInfo.CreateLevel(LDeploye, AOptions.FNiveau, AOptions.FNiveauMax, AInfo.DessinCumul);
  AInfo.DessinCumul = AOptions.FGenreCumul;
  AInfo.AvecCouleurs = AOptions.FAvecCouleurs;
  AInfo.OptionsCumul = TypeOptionsCumul{};
  AInfo.CustomColIndex = AOptions.FCustomColIndex;
  AInfo.CustomIndentNegatif = AOptions.FCustomIndentNegatif;
  AInfo.BoutonsCumul = AOptions.FBoutonsCumul;
  if (LAvecFils && ATable->EstDeployable(ANumero, AContenu))
    AInfo.OptionsCumul = TypeOptionsCumul{ocDeployable};
  TTableAff_* LBinder = ATable ? ATable->GetTableAff() : nullptr;
  if ((LBinder && LBinder->EstCumulSelectionnable(AContenu)) || AOptions.FEstSelectionnable)
    AInfo.OptionsCumul.Inclure(ocSelectionnable);
}
