// The tuning panel's description texts: what each value does and what
// raising or lowering it changes. Set by code, not localised: the panel is a
// developer tool.
#include "game/debug/DebugVehiclePanelComponents.h"
#include "game/debug/DebugVehicleTuning.h"

namespace game {

namespace {

// A missing label is skipped here, so SetDescriptions can run down its whole list on a panel that
// lacks some of them.
void Describe(const engine::Ref<engine::Label>& label, const char* text) {
    if (label) label->SetText(text);
}

} // namespace

// Replaces whatever text the labels held and needs no car, so it can run before or after Populate.
// The limits quoted in the texts are plain words: when a clamp changes in ApplyFromPanel or in the
// mud list, the matching text has to be edited by hand.
void DebugVehicleTuning::SetDescriptions(DebugVehiclePanelComponents& p) {
    // The text gives the unit as kilowatts, which is what EngineMaxPowerKw returns and
    // SetEngineMaxPowerKw expects.
    Describe(p.txt_EngineMaxPowerDesc, "Максимальная мощность двигателя, кВт. Больше — быстрее разгон и выше скорость в подъём.");
    // The text states the upper limit that ApplyFromPanel applies, half the rev limiter: with a
    // limiter of 4700 the idle speed stops at 2350. The lower limit of 100 is not mentioned.
    Describe(p.txt_EngineIdleRPMDesc, "Обороты холостого хода, об/мин. Не выше половины отсечки. Выше — машина охотнее трогается.");
    // The factor of 1.2 is the floor used when the limiter is applied, so an idle speed of 900
    // allows no limiter below 1080.
    Describe(p.txt_RevLimiterRPMDesc, "Отсечка: наибольшие обороты двигателя, об/мин. Не ниже холостых × 1.2. Выше — передачи тянут дольше.");
    Describe(p.txt_FinalDriveRatioDesc, "Главная передача. Больше — сильнее тяга и ниже наибольшая скорость.");
    // The order the text asks for, reverse gears, then neutral as 0, then forward gears, matters
    // because ParseGearRatios neither sorts nor checks the list; it hands the numbers on as typed.
    Describe(p.txt_GearRatiosDesc,
             "Все передаточные числа через запятую: сначала задние (отрицательные), затем нейтраль (0), затем передние "
             "(положительные). Число передач берётся из списка.");
    Describe(p.txt_UpshiftRPMDesc, "Обороты переключения вверх в автомате, об/мин. Выше — передачи держатся дольше.");
    Describe(p.txt_DownshiftRPMDesc, "Обороты переключения вниз в автомате, об/мин. Выше — коробка раньше уходит на низшую.");
    Describe(p.txt_TransmissionInertiaDesc, "Инерция трансмиссии. Больше — обороты меняются плавнее и медленнее.");
    Describe(p.txt_InclineEffectCoeffDesc, "Насколько уклон дороги сдвигает точки переключения. 0 — уклон не влияет, до 4.");
    Describe(p.txt_MaxSteerAngleDesc, "Наибольший угол поворота колёс, градусы. Больше — круче поворот.");
    // This label's name is shorter than that of its input, input_SteerRateLimitDegPerSec, which is
    // why the descriptions have a list of their own. The brake-off-throttle pair differs in the
    // same way.
    Describe(p.txt_SteerRateLimitDesc, "Скорость поворота руля, градусы в секунду. Меньше — руль плавнее и медленнее.");
    Describe(p.txt_BrakeMaxTorqueDesc, "Наибольший тормозной момент на колесо, Н·м. Больше — короче торможение.");
    Describe(p.txt_BrakeOffThrottleDesc, "Торможение при отпущенном газе, от 0 до 1. Больше — машина быстрее замедляется накатом.");
    Describe(p.txt_BrakeActuationTimeDesc, "Время срабатывания тормоза, секунды, от 0 до 1. Больше — тормоз нарастает плавнее.");
    // The value goes to the rigidbody's mass. The wheels have a separate mass input, described
    // further down.
    Describe(p.txt_VehicleMassDesc, "Масса кузова, кг. Больше — машина тяжелее разгоняется и глубже проседает.");
    // The second sentence is kept true by the tuning code, which clamps the fuel amount again
    // after it sets a new capacity.
    Describe(p.txt_FuelCapacityDesc, "Объём бака, литры. Топливо в баке остаётся в пределах объёма.");
    Describe(p.txt_FuelConsumptionMultiplierDesc, "Множитель расхода топлива. 0 — топливо не тратится, больше — бак пустеет быстрее.");
    Describe(p.txt_WheelSpringForceDesc, "Жёсткость пружины подвески, Н/м. Больше — подвеска жёстче и меньше проседает.");
    Describe(p.txt_WheelSpringLengthDesc, "Ход подвески, м. Больше — колёса дальше уходят вниз на неровностях.");
    // The text speaks of both compression and rebound because one input drives the two damper
    // rates of each wheel.
    Describe(p.txt_WheelDamperRateDesc, "Демпфер подвески на сжатие и отбой. Больше — меньше раскачка, но жёстче удары.");
    Describe(p.txt_WheelLoadRatingDesc, "Расчётная нагрузка шины, Н. Выше нагрузки сцепление растёт медленнее веса.");
    Describe(p.txt_WheelLateralGripDesc, "Боковое сцепление шины. Больше — меньше заносов в повороте.");
    Describe(p.txt_WheelLongitudinalGripDesc, "Продольное сцепление шины. Больше — меньше пробуксовки при разгоне и торможении.");
    Describe(p.txt_WheelRollingResistanceDesc, "Сопротивление качению. Больше — машина быстрее теряет скорость накатом.");
    Describe(p.txt_WheelMassDesc, "Масса колеса, кг. Больше — колёса тяжелее раскручиваются.");
    // The input behind this text is the displacement strength of the surface's material, not a
    // member of GroundPaint.
    Describe(p.txt_MudMaxEffectiveDepthDesc, "Глубина: насколько глубоко продавливается поверхность под колёсами. 0 — следов нет.");
    Describe(p.txt_MudMaxMotorTorqueReductionDesc, "Потеря тяги: какую долю момента забирает поверхность, от 0 до 1. Больше — легче застрять.");
    // The size is described as a divisor, so a larger number gives smaller tracks. ApplyFromPanel
    // holds it at 0.1 or more, which also keeps zero out.
    Describe(p.txt_MudSplashBaseSizeDesc, "Размер следа: делитель размера отпечатка колеса. Больше — следы мельче.");
    // One label serves three inputs. Despite the colour in their names, the R, G and B inputs
    // carry the surface's local scale along X, Y and Z, each held at 0.01 or more.
    Describe(p.txt_MudMaterialColorDesc, "Масштаб: размер объекта поверхности по X, Y и Z. Не меньше 0.01.");

    // From here down there is one text for each entry of OFFROAD_DEBUG_MUD_VALUES, in the same
    // order. A new entry there gets its label from the macro, but its text has to be added here.
    Describe(p.txt_MudSlipBuildRateDesc, "Набор буксования: как быстро колесо начинает буксовать в грязи. Больше — быстрее.");
    Describe(p.txt_MudHighSpeedSlipBuildScaleDesc, "Буксование на скорости: во сколько раз быстрее набирается буксование на ходу.");
    Describe(p.txt_MudSlipRecoverRateDesc, "Выход из буксования: как быстро колесо снова цепляется. Больше — быстрее.");
    Describe(p.txt_MudMaxSlipGripDesc, "Сцепление при буксовании: что остаётся от сцепления при полном буксовании. Больше — легче выбраться.");
    Describe(p.txt_MudLateralGripWhenStuckDesc, "Боковое сцепление в колее: удержание машины, когда она застряла. Больше — меньше сползает вбок.");
    Describe(p.txt_MudLateralGripWhenSpinningDesc, "Боковое сцепление при пробуксовке. Меньше — машину сильнее уводит вбок.");
    Describe(p.txt_MudOGSteeringSpeedDesc, "Скорость руля: поворот колёс вне грязи, градусы в секунду.");
    Describe(p.txt_MudSteeringSpeedInMudDesc, "Скорость руля в грязи, градусы в секунду. Меньше — руль в грязи тяжелее.");
    // The range repeats the limits of the MinTorqueMultiplier entry in the mud list. An input of 0
    // is therefore stored as 0.02, so some of the torque is kept.
    Describe(p.txt_MudMinTorqueMultiplierDesc, "Минимальная тяга: какая доля момента остаётся в самой глубокой грязи, от 0.02 до 0.5.");
    Describe(p.txt_MudDepthTorqueReductionFactorDesc, "Потеря тяги от глубины: насколько глубина забирает момент. Больше — глубже грязь тяжелее.");
    Describe(p.txt_MudDragCoefficientDesc, "Вязкость: сопротивление грязи движению. Больше — машина вязнет сильнее.");
    Describe(p.txt_MudHighSpeedDragScaleSpeedDesc, "Скорость вязкости: с какой скорости, м/с, сопротивление грязи растёт.");
    Describe(p.txt_MudEntryImpulseMultiplierDesc, "Удар при въезде: толчок назад при въезде в грязь. Больше — сильнее тормозит въезд.");
    Describe(p.txt_MudMaxSpeedForEntryImpulseDesc, "Скорость удара: до какой скорости, м/с, считается толчок при въезде.");
    Describe(p.txt_MudLateralVelocityKillCoefficientDesc, "Гашение сноса: как сильно грязь гасит боковое скольжение. Больше — машина идёт по колее.");
    Describe(p.txt_MudLowSpeedClimbAssistSpeedDesc, "Помощь на малой скорости: ниже этой скорости, м/с, машине помогают выбраться.");
    // The range from 0.1 to 1 matches this entry's limits in the mud list, and the drag scale
    // below has the same ones.
    Describe(p.txt_MudLowSpeedClimbAssistTorqueScaleDesc, "Тяга помощи: добавка момента на малой скорости, от 0.1 до 1.");
    Describe(p.txt_MudLowSpeedClimbAssistDragScaleDesc, "Вязкость при помощи: доля сопротивления на малой скорости, от 0.1 до 1. Меньше — легче выбраться.");
    // The value is a period in seconds although its name says frequency, so a smaller number means
    // more checks. The mud list keeps it at 0.001 or more.
    Describe(p.txt_MudSnowFoldingCheckFrequencyDesc, "Частота следов: как часто, секунды, проверяется отпечаток в снегу. Меньше — чаще.");
    Describe(p.txt_MudSnowFoldingMinIntervalDesc, "Интервал следов: наименьший промежуток между отпечатками, секунды.");
    Describe(p.txt_MudSnowFoldingSpeedForMinIntervalDesc, "Скорость следов: с этой скорости, м/с, отпечатки идут с наименьшим интервалом.");
    Describe(p.txt_MudDirtinessSpeedDesc, "Загрязнение: как быстро машина пачкается в грязи. Больше — быстрее.");
    Describe(p.txt_MudMinDistanceForDirtDesc, "Путь до грязи: сколько метров надо проехать, чтобы машина пачкалась.");
    Describe(p.txt_MudMinForwardSpeedForSplashDesc, "Скорость брызг: с какой скорости, м/с, летят брызги.");
    Describe(p.txt_MudMinCompressionDeltaForSplashDesc, "Удар для брызг: какой рывок подвески даёт брызги. Меньше — брызги чаще.");
    // Depth here is a share from 0 to 1, and the mud list clamps it to that range. The surface
    // depth input further up is a different quantity with no upper limit.
    Describe(p.txt_MudMinNormalizedDepthForSplashDesc, "Глубина брызг: с какой глубины, от 0 до 1, летят брызги.");
    Describe(p.txt_MudMaxSteerAngleForSplashDesc, "Угол брызг: при повороте руля больше этого угла, градусы, брызг нет.");
    Describe(p.txt_MudSplashCooldownDesc, "Пауза брызг: наименьшее время между брызгами, секунды.");
}

} // namespace game
