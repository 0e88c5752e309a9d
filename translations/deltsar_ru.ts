<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="ru_RU">
<context>
    <name>kapitor_band</name>
    <message numerus="yes">
        <source>Состояние за последние %n сезонов</source>
        <translation>
            <numerusform>Состояние за последний %n сезон</numerusform>
            <numerusform>Состояние за последние %n сезона</numerusform>
            <numerusform>Состояние за последние %n сезонов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kazino</name>
    <message numerus="yes">
        <source>Купить %n фишек за %1</source>
        <translation>
            <numerusform>Купить %n фишку за %1</numerusform>
            <numerusform>Купить %n фишки за %1</numerusform>
            <numerusform>Купить %n фишек за %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Куплено наборов по %n фишек</source>
        <translation>
            <numerusform>Куплено наборов по %n фишке</numerusform>
            <numerusform>Куплено наборов по %n фишки</numerusform>
            <numerusform>Куплено наборов по %n фишек</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Фишек в наборах по %n фишек</source>
        <translation>
            <numerusform>Фишек в наборах по %n фишке</numerusform>
            <numerusform>Фишек в наборах по %n фишки</numerusform>
            <numerusform>Фишек в наборах по %n фишек</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>social_ladder</name>
    <message numerus="yes">
        <source>Перерыв в избирательстве 4 года, вам осталось ждать: %n</source>
        <translation>
            <numerusform>Перерыв в избирательстве 4 года, вам осталось ждать: %n</numerusform>
            <numerusform>Перерыв в избирательстве 4 года, вам осталось ждать: %n</numerusform>
            <numerusform>Перерыв в избирательстве 4 года, вам осталось ждать: %n</numerusform>
        </translation>
    </message>
</context>
</TS>
