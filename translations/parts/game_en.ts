<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>accidents</name>
    <message>
        <location filename="../../game/season/accidents.cpp" line="21"/>
        <source>Бар обонкротился и был продан</source>
        <translation>The bar went bust and was sold</translation>
    </message>
    <message>
        <location filename="../../game/season/accidents.cpp" line="23"/>
        <source>Полиция нашла в забегаловке наркоманов, в связи с этим забегаловка была продана</source>
        <translation>The police found junkies in the diner, so the diner had to be sold</translation>
    </message>
    <message>
        <location filename="../../game/season/accidents.cpp" line="26"/>
        <source>В доме было слишком много тароканов и все жильцы переехали в другое место, дом был продан</source>
        <translation>The house had so many cockroaches that every tenant moved out; the house was sold</translation>
    </message>
    <message>
        <location filename="../../game/season/accidents.cpp" line="29"/>
        <source>Отель (3-хзвёздочный) ушёл под землю, но перед этим вы его успели продать</source>
        <translation>The 3-star hotel sank into the ground, but you managed to sell it first</translation>
    </message>
    <message>
        <location filename="../../game/season/accidents.cpp" line="30"/>
        <source>Вы по пьянке продали 4-хзвёздочный отель</source>
        <translation>You got drunk and sold the 4-star hotel</translation>
    </message>
    <message>
        <location filename="../../game/season/accidents.cpp" line="32"/>
        <source>5-тизвёздочный отель не уплотил налоги и был продан на аукционе</source>
        <translation>The 5-star hotel dodged its taxes and was sold at auction</translation>
    </message>
    <message>
        <location filename="../../game/season/accidents.cpp" line="34"/>
        <source>Террористы захвотили аэропорт и вы быстренько продали его ничего незнающему предпринемателю</source>
        <translation>Terrorists seized the airport, and you quickly sold it to a businessman who knew nothing</translation>
    </message>
    <message>
        <location filename="../../game/season/accidents.cpp" line="37"/>
        <source>ПОЖАР на фабрике, всё что уцелело было распродано</source>
        <translation>FIRE at the factory; what survived was sold off</translation>
    </message>
    <message>
        <location filename="../../game/season/accidents.cpp" line="39"/>
        <source>Завод взорвался из-за ошибки работника, всё что уцелело было распродано</source>
        <translation>A worker goofed and the plant blew up; whatever survived was sold off</translation>
    </message>
    <message>
        <location filename="../../game/season/accidents.cpp" line="49"/>
        <source>Врач скончался</source>
        <translation>Your doctor died</translation>
    </message>
    <message>
        <location filename="../../game/season/accidents.cpp" line="50"/>
        <source>Охрану расстреляла из базук местная банда</source>
        <translation>A local gang bazooka&apos;d your guards</translation>
    </message>
    <message>
        <location filename="../../game/season/accidents.cpp" line="63"/>
        <source>Банк где хронились ваши капиталы ограбили</source>
        <translation>The bank holding your money was robbed</translation>
    </message>
</context>
<context>
    <name>bank_deals</name>
    <message>
        <location filename="../../game/deals/bank_deals.cpp" line="12"/>
        <source>Больше мы тебе ничего не дадим вот твоя норма: %1</source>
        <translation>Not a cent more, pal. Here&apos;s your limit: %1</translation>
    </message>
    <message>
        <location filename="../../game/deals/bank_deals.cpp" line="14"/>
        <source>Недадим</source>
        <translation>No way</translation>
    </message>
    <message>
        <location filename="../../game/deals/bank_deals.cpp" line="26"/>
        <source>Нет денег</source>
        <translation>No money</translation>
    </message>
</context>
<context>
    <name>betting_table</name>
    <message>
        <location filename="../../game/casino/betting_table.cpp" line="19"/>
        <source>Поздравляю, такой выигрыш бывает только раз в жизни</source>
        <translation>Congratulations, a win like this comes once in a lifetime</translation>
    </message>
    <message>
        <location filename="../../game/casino/betting_table.cpp" line="20"/>
        <source>Поздравляю, так у нас играют редко</source>
        <translation>Congratulations, we rarely see play like that</translation>
    </message>
    <message>
        <location filename="../../game/casino/betting_table.cpp" line="21"/>
        <source>Поздравляю, вы выиграли много денег</source>
        <translation>Congratulations, you won a pile of money</translation>
    </message>
    <message>
        <location filename="../../game/casino/betting_table.cpp" line="22"/>
        <source>Вы выиграли, удача благосклонна к вам</source>
        <translation>You won, Lady Luck is on your side</translation>
    </message>
    <message>
        <location filename="../../game/casino/betting_table.cpp" line="23"/>
        <source>Поздравляю, вы выиграли</source>
        <translation>Congratulations, you won</translation>
    </message>
    <message>
        <location filename="../../game/casino/betting_table.cpp" line="24"/>
        <source>Поздравляю, выигрыш</source>
        <translation>Congratulations, a win</translation>
    </message>
    <message>
        <location filename="../../game/casino/betting_table.cpp" line="33"/>
        <source>Ставки больше не принимаются</source>
        <translation>No more bets</translation>
    </message>
    <message>
        <location filename="../../game/casino/betting_table.cpp" line="33"/>
        <source>Набор закончен</source>
        <translation>Table full</translation>
    </message>
    <message>
        <location filename="../../game/casino/betting_table.cpp" line="35"/>
        <source>Нужно хотя бы 10 фишек</source>
        <translation>You need at least 10 chips</translation>
    </message>
    <message>
        <location filename="../../game/casino/betting_table.cpp" line="35"/>
        <source>Нет</source>
        <translation>No</translation>
    </message>
    <message>
        <location filename="../../game/casino/betting_table.cpp" line="43"/>
        <source>Сделайте свои ставки</source>
        <translation>Place your bets</translation>
    </message>
    <message>
        <location filename="../../game/casino/betting_table.cpp" line="43"/>
        <source>Ставки</source>
        <translation>Bets</translation>
    </message>
    <message>
        <location filename="../../game/casino/betting_table.cpp" line="45"/>
        <source>К сожалению вы проиграли</source>
        <translation>Sorry, you lost</translation>
    </message>
    <message>
        <location filename="../../game/casino/betting_table.cpp" line="45"/>
        <source>Проигрыш</source>
        <translation>Lost</translation>
    </message>
    <message>
        <location filename="../../game/casino/betting_table.cpp" line="50"/>
        <source>Выигрыш</source>
        <translation>Win</translation>
    </message>
</context>
<context>
    <name>bookings</name>
    <message>
        <location filename="../../game/bookings.h" line="50"/>
        <source>Доход от недвижимости</source>
        <translation>Property income</translation>
    </message>
    <message>
        <location filename="../../game/bookings.h" line="51"/>
        <source>Дивиденды по акциям</source>
        <translation>Share dividends</translation>
    </message>
    <message>
        <location filename="../../game/bookings.h" line="52"/>
        <source>Содержание и зарплата</source>
        <translation>Upkeep and wages</translation>
    </message>
    <message>
        <location filename="../../game/bookings.h" line="53"/>
        <source>Аварии: вынужденные продажи</source>
        <translation>Accidents: forced sales</translation>
    </message>
    <message>
        <location filename="../../game/bookings.h" line="54"/>
        <source>Улица: украдено</source>
        <translation>Street: stolen</translation>
    </message>
    <message>
        <location filename="../../game/bookings.h" line="55"/>
        <source>Госпитализация</source>
        <translation>Hospital</translation>
    </message>
    <message>
        <location filename="../../game/bookings.h" line="56"/>
        <source>Куплено имущества</source>
        <translation>Property bought</translation>
    </message>
    <message>
        <location filename="../../game/bookings.h" line="57"/>
        <source>Продано имущества</source>
        <translation>Property sold</translation>
    </message>
    <message>
        <location filename="../../game/bookings.h" line="58"/>
        <source>Наём персонала и рабочих</source>
        <translation>Staff and workers hired</translation>
    </message>
    <message>
        <location filename="../../game/bookings.h" line="59"/>
        <source>Положено на вклад</source>
        <translation>Paid into deposit</translation>
    </message>
    <message>
        <location filename="../../game/bookings.h" line="60"/>
        <source>Снято со вклада</source>
        <translation>Withdrawn</translation>
    </message>
    <message>
        <location filename="../../game/bookings.h" line="61"/>
        <source>Взято в кредит</source>
        <translation>Borrowed</translation>
    </message>
    <message>
        <location filename="../../game/bookings.h" line="62"/>
        <source>Возвращено банку</source>
        <translation>Repaid to bank</translation>
    </message>
    <message>
        <location filename="../../game/bookings.h" line="64"/>
        <source>Куплено акций</source>
        <translation>Shares bought</translation>
    </message>
    <message>
        <location filename="../../game/bookings.h" line="65"/>
        <source>Продано акций</source>
        <translation>Shares sold</translation>
    </message>
    <message>
        <location filename="../../game/bookings.h" line="66"/>
        <source>Вход в казино</source>
        <translation>Casino entry</translation>
    </message>
    <message>
        <location filename="../../game/bookings.h" line="67"/>
        <source>Куплено фишек</source>
        <translation>Chips bought</translation>
    </message>
    <message>
        <location filename="../../game/bookings.h" line="68"/>
        <source>Фишки и деньги из казино</source>
        <translation>Cashed out at casino</translation>
    </message>
    <message>
        <location filename="../../game/bookings.h" line="70"/>
        <source>Ваши вклады и снятия</source>
        <translation>Deposits and withdrawals</translation>
    </message>
    <message>
        <location filename="../../game/bookings.h" line="71"/>
        <source>Проценты на вклад</source>
        <translation>Deposit interest</translation>
    </message>
    <message>
        <location filename="../../game/bookings.h" line="72"/>
        <source>Ограбление банка</source>
        <translation>Bank robbery</translation>
    </message>
    <message>
        <location filename="../../game/bookings.h" line="73"/>
        <source>Ваши займы и возвраты</source>
        <translation>Loans and repayments</translation>
    </message>
    <message>
        <location filename="../../game/bookings.h" line="75"/>
        <source>Рост кредита</source>
        <translation>Loan growth</translation>
    </message>
</context>
<context>
    <name>calendar</name>
    <message>
        <location filename="../../game/season/calendar.cpp" line="23"/>
        <source>Вы бонкрот т.к. вовремя не отдали банку деньги</source>
        <translation>You&apos;re bankrupt: you didn&apos;t pay the bank back in time</translation>
    </message>
    <message>
        <location filename="../../game/season/calendar.cpp" line="24"/>
        <source>Конец игры</source>
        <translation>Game over</translation>
    </message>
    <message>
        <location filename="../../game/season/calendar.cpp" line="26"/>
        <source>Время отдовать кредит</source>
        <translation>Time to pay back the loan</translation>
    </message>
    <message>
        <location filename="../../game/season/calendar.cpp" line="26"/>
        <source>Банк</source>
        <translation>Bank</translation>
    </message>
</context>
<context>
    <name>company_news_table</name>
    <message>
        <location filename="../../game/season/company_news_table.h" line="24"/>
        <source>RussianOIL - Кто-то скупил слишком много нефти и не заплатил за неё</source>
        <translation>RussianOIL - Someone bought up too much oil and never paid for it</translation>
    </message>
    <message>
        <location filename="../../game/season/company_news_table.h" line="28"/>
        <source>RussianOIL - Одна из добывающих станций закрыта - компания несёт убытки</source>
        <translation>RussianOIL - One of the oil rigs is shut - the company is losing money</translation>
    </message>
    <message>
        <location filename="../../game/season/company_news_table.h" line="33"/>
        <source>RussianOIL - Акции дешевеют из-за плохого качества нефти</source>
        <translation>RussianOIL - Shares slide on poor-quality oil</translation>
    </message>
    <message>
        <location filename="../../game/season/company_news_table.h" line="37"/>
        <source>RussianOIL - Все спились и не пошли на работу (в России так часто бывает)</source>
        <translation>RussianOIL - Everyone got drunk and skipped work (a Russian classic)</translation>
    </message>
    <message>
        <location filename="../../game/season/company_news_table.h" line="42"/>
        <source>RussianOIL - Белорусы опять расковыряли трубу по которой течёт нефть</source>
        <translation>RussianOIL - Somebody has tapped the oil pipeline again</translation>
    </message>
    <message>
        <location filename="../../game/season/company_news_table.h" line="46"/>
        <source>NTT - Такого невезения здесь не было давненько</source>
        <translation>NTT - Haven&apos;t seen bad luck like this in ages</translation>
    </message>
    <message>
        <location filename="../../game/season/company_news_table.h" line="50"/>
        <source>NTT - Похоже у этой компании неприятности, да ещё какие</source>
        <translation>NTT - Looks like this company&apos;s in trouble, big trouble</translation>
    </message>
    <message>
        <location filename="../../game/season/company_news_table.h" line="54"/>
        <source>NTT - Акции дешевеют, а что им ещё делать?</source>
        <translation>NTT - Shares slide, what else can they do?</translation>
    </message>
    <message>
        <location filename="../../game/season/company_news_table.h" line="58"/>
        <source>NTT - Низкое качество продукции повлияло на уровень стоимости акций</source>
        <translation>NTT - Shoddy products have dragged the share price down</translation>
    </message>
    <message>
        <location filename="../../game/season/company_news_table.h" line="62"/>
        <source>NTT - Цены на акции снижаются с молниеносной скоростью</source>
        <translation>NTT - Share prices drop at lightning speed</translation>
    </message>
    <message>
        <location filename="../../game/season/company_news_table.h" line="66"/>
        <source>Gramada - Генеральный директор компании умер, авторитет компании подорван</source>
        <translation>Gramada - The CEO has died, and the company&apos;s name with him</translation>
    </message>
    <message>
        <location filename="../../game/season/company_news_table.h" line="71"/>
        <source>Gramada - Один из филиалов был взорван комуннистами</source>
        <translation>Gramada - Communists blew up one of the branches</translation>
    </message>
    <message>
        <location filename="../../game/season/company_news_table.h" line="75"/>
        <source>Gramada - Акции дешевеют с бешеной скоростью</source>
        <translation>Gramada - Shares slide at breakneck speed</translation>
    </message>
    <message>
        <location filename="../../game/season/company_news_table.h" line="79"/>
        <source>Gramada - Цены на акции снизились</source>
        <translation>Gramada - Share prices fell</translation>
    </message>
    <message>
        <location filename="../../game/season/company_news_table.h" line="83"/>
        <source>Gramada - Цены снижаются</source>
        <translation>Gramada - Prices drop</translation>
    </message>
    <message>
        <location filename="../../game/season/company_news_table.h" line="87"/>
        <source>Kodak - Кокой-то экстримист обвинил эту компанию в мошенничистве</source>
        <translation>Kodak - Some extremist has accused the company of fraud</translation>
    </message>
    <message>
        <location filename="../../game/season/company_news_table.h" line="91"/>
        <source>Kodak - Кончилась сырьё для изготовки плёнки</source>
        <translation>Kodak - Out of raw stuff for making film</translation>
    </message>
    <message>
        <location filename="../../game/season/company_news_table.h" line="95"/>
        <source>Kodak - Акции дешевеют из-за низкого спроса фотопоратов</source>
        <translation>Kodak - Shares slide as nobody wants cameras</translation>
    </message>
    <message>
        <location filename="../../game/season/company_news_table.h" line="99"/>
        <source>Kodak - Террористы расстреляли магазин Kodak, уменьшилась посещаемость</source>
        <translation>Kodak - Terrorists shot up a Kodak shop, fewer customers now</translation>
    </message>
    <message>
        <location filename="../../game/season/company_news_table.h" line="104"/>
        <source>Kodak - Вывеска компании свалилась на мимо проходящего прохожего, уменьшилась посещаемость</source>
        <translation>Kodak - The company&apos;s sign fell on a passer-by, fewer customers now</translation>
    </message>
    <message>
        <location filename="../../game/season/company_news_table.h" line="109"/>
        <source>Microsoft - Компания опорафинилась по ошибке Бобба Кнопкинса</source>
        <translation>Microsoft - The company blew it, thanks to Bobb Knopkins</translation>
    </message>
    <message>
        <location filename="../../game/season/company_news_table.h" line="113"/>
        <source>Microsoft - Очередная версия Windows окозалась неудачной</source>
        <translation>Microsoft - The latest Windows turned out a flop</translation>
    </message>
    <message>
        <location filename="../../game/season/company_news_table.h" line="117"/>
        <source>Microsoft - Бобб Кнопкинс напился и целый день волялся в кустах, авторитет компании уменьшился</source>
        <translation>Microsoft - Bobb Knopkins got drunk and spent all day in the bushes, the company looks bad</translation>
    </message>
    <message>
        <location filename="../../game/season/company_news_table.h" line="123"/>
        <source>Microsoft - Компанию в какой раз обвинили в мошенничестве</source>
        <translation>Microsoft - The company is accused of fraud yet again</translation>
    </message>
    <message>
        <location filename="../../game/season/company_news_table.h" line="127"/>
        <source>Microsoft - Цена на акции компании резко упали</source>
        <translation>Microsoft - The share price has plunged</translation>
    </message>
    <message>
        <location filename="../../game/season/company_news_table.h" line="131"/>
        <source>IBM - Смерч, землетресение,уроган - все эти несчастья обрушились на эту компанию</source>
        <translation>IBM - Tornado, earthquake, hurricane - every disaster hit this company</translation>
    </message>
    <message>
        <location filename="../../game/season/company_news_table.h" line="136"/>
        <source>IBM - Похоже у этой компании неприятности</source>
        <translation>IBM - Seems this company&apos;s in trouble</translation>
    </message>
    <message>
        <location filename="../../game/season/company_news_table.h" line="137"/>
        <source>IBM - Акции дешевеют</source>
        <translation>IBM - Shares slide</translation>
    </message>
    <message>
        <location filename="../../game/season/company_news_table.h" line="141"/>
        <source>IBM - Цены на акции резко упали</source>
        <translation>IBM - Share prices have plunged</translation>
    </message>
    <message>
        <location filename="../../game/season/company_news_table.h" line="145"/>
        <source>IBM - Цены на акции снижаются</source>
        <translation>IBM - Share prices slip</translation>
    </message>
    <message>
        <location filename="../../game/season/company_news_table.h" line="149"/>
        <source>CocaCola - Взорвался завод по производству кока-колы</source>
        <translation>CocaCola - A cola bottling plant blew up</translation>
    </message>
    <message>
        <location filename="../../game/season/company_news_table.h" line="153"/>
        <source>CocaCola - Похоже у этой компании закончились запасы колы</source>
        <translation>CocaCola - Looks like this company has run out of cola</translation>
    </message>
    <message>
        <location filename="../../game/season/company_news_table.h" line="154"/>
        <source>CocaCola - Акции дешевеют</source>
        <translation>CocaCola - Shares slide</translation>
    </message>
    <message>
        <location filename="../../game/season/company_news_table.h" line="158"/>
        <source>CocaCola - Кто-то опять отравился от кока-колы, уменьшилась посещаемость</source>
        <translation>CocaCola - Someone got poisoned by cola again, sales are down</translation>
    </message>
    <message>
        <location filename="../../game/season/company_news_table.h" line="163"/>
        <source>CocaCola - Цены на акции снижаются</source>
        <translation>CocaCola - Share prices slip</translation>
    </message>
    <message>
        <location filename="../../game/season/company_news_table.h" line="167"/>
        <source>Microsystem - Землетресение нарушило работоспособность компании</source>
        <translation>Microsystem - An earthquake has knocked the company out</translation>
    </message>
    <message>
        <location filename="../../game/season/company_news_table.h" line="171"/>
        <source>Microsystem - Местная мафия взяла в заложники директора компании - пришлось платить выкуп</source>
        <translation>Microsystem - The local mob took the director hostage - the ransom was paid</translation>
    </message>
    <message>
        <location filename="../../game/season/company_news_table.h" line="176"/>
        <source>Microsystem - Местная мафия расстреляла из гранатомётов филиал компании</source>
        <translation>Microsystem - The local mob shelled a branch with grenade launchers</translation>
    </message>
    <message>
        <location filename="../../game/season/company_news_table.h" line="181"/>
        <source>Microsystem - Цены на акции резко упали</source>
        <translation>Microsystem - Share prices have plunged</translation>
    </message>
    <message>
        <location filename="../../game/season/company_news_table.h" line="185"/>
        <source>Microsystem - Местная мафия убила пару сотрудников, понизился авторитет компании</source>
        <translation>Microsystem - The local mob killed a couple of staff, the company looks bad</translation>
    </message>
    <message>
        <location filename="../../game/season/company_news_table.h" line="190"/>
        <source>Creative - Директор компании изнасиловал секретаршу, понизился авторитет компании</source>
        <translation>Creative - The director assaulted his secretary, the company looks bad</translation>
    </message>
    <message>
        <location filename="../../game/season/company_news_table.h" line="195"/>
        <source>Creative - Компания погарела на выгодном дельце</source>
        <translation>Creative - Got burned on a sure-fire deal</translation>
    </message>
    <message>
        <location filename="../../game/season/company_news_table.h" line="199"/>
        <source>Creative - Акции дешевеют из-за плохого качества продукции</source>
        <translation>Creative - Shares slide on shoddy products</translation>
    </message>
    <message>
        <location filename="../../game/season/company_news_table.h" line="203"/>
        <source>Creative - Низкое качество CD-ROM&apos;ов повлияло на стоимость акций</source>
        <translation>Creative - Shoddy CD-ROMs have hit the share price</translation>
    </message>
    <message>
        <location filename="../../game/season/company_news_table.h" line="207"/>
        <source>Creative - Избыток продукции</source>
        <translation>Creative - Overstocked</translation>
    </message>
    <message>
        <location filename="../../game/season/company_news_table.h" line="211"/>
        <source>Misumi - Смерч, землетресение,уроган - все эти несчастья обрушились на эту компанию</source>
        <translation>Misumi - Tornado, earthquake, hurricane - every disaster hit this company</translation>
    </message>
    <message>
        <location filename="../../game/season/company_news_table.h" line="216"/>
        <source>Misumi - Похоже у этой компании неприятности</source>
        <translation>Misumi - Seems this company&apos;s in trouble</translation>
    </message>
    <message>
        <location filename="../../game/season/company_news_table.h" line="220"/>
        <source>Misumi - Акции дешевеют из-за плохой репутации</source>
        <translation>Misumi - Shares slide on a bad reputation</translation>
    </message>
    <message>
        <location filename="../../game/season/company_news_table.h" line="224"/>
        <source>Misumi - Цены на акции резко упали</source>
        <translation>Misumi - Share prices have plunged</translation>
    </message>
    <message>
        <location filename="../../game/season/company_news_table.h" line="228"/>
        <source>Misumi - Цены на акции снижаются</source>
        <translation>Misumi - Share prices slip</translation>
    </message>
</context>
<context>
    <name>credits</name>
    <message>
        <location filename="../../game/credits.h" line="15"/>
        <source>Дельцарь 3.0 — экономическая игра о жизни делового человека.
Игру придумала и сделала команда разработчиков «Дельцаря» в 2026 году.
Вопросы, замечания и пожелания присылайте по адресу deltsar@example.org</source>
        <translation>Deltsar 3.0 — an economic game about the life of a business person.
Dreamt up and made by the Deltsar development team in 2026.
Send questions, remarks and wishes to deltsar@example.org</translation>
    </message>
    <message>
        <location filename="../../game/credits.h" line="21"/>
        <source>Все права на программу принадлежат её разработчикам.
Программа распространяется свободно и без каких-либо гарантий.</source>
        <translation>All rights to the program belong to its developers.
The program is distributed freely and without any warranty.</translation>
    </message>
    <message>
        <location filename="../../game/credits.h" line="26"/>
        <source>Дельцарь — свободная программа: её можно распространять и изменять
по лицензии GPL-3.0-or-later. Гарантий на неё нет никаких.</source>
        <translation>Deltsar is free software: you may share and change it
under the GPL-3.0-or-later licence. It comes with no warranty at all.</translation>
    </message>
</context>
<context>
    <name>deal_tables</name>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="38"/>
        <source>У вас уже есть один бар</source>
        <translation>You already have a bar</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="39"/>
        <source>Нужен 1 рабочий</source>
        <translation>You need 1 worker</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="39"/>
        <source>Купить бар</source>
        <translation>Buy a bar</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="40"/>
        <source>Продать бар (если есть)</source>
        <translation>Sell the bar (if any)</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="41"/>
        <source>У вас уже есть забегаловка</source>
        <translation>You already have a diner</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="42"/>
        <source>Нужно иметь хотя бы 3 рабочих</source>
        <translation>You need at least 3 workers</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="43"/>
        <source>Купить забегаловку</source>
        <translation>Buy a diner</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="44"/>
        <source>Продать забегаловку (если есть)</source>
        <translation>Sell the diner (if any)</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="45"/>
        <source>У вас уже есть дом</source>
        <translation>You already have a house</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="45"/>
        <source>Нужно 5 рабочих</source>
        <translation>You need 5 workers</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="46"/>
        <source>Купить дом</source>
        <translation>Buy a house</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="46"/>
        <source>Продать дом (если есть)</source>
        <translation>Sell the house (if any)</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="47"/>
        <source>У вас уже есть трёхзвёздночный отель</source>
        <translation>You already have a 3-star hotel</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="48"/>
        <source>Нужно 10 рабочих</source>
        <translation>You need 10 workers</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="48"/>
        <source>Купить трехзвёздочный отель</source>
        <translation>Buy a 3-star hotel</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="49"/>
        <source>Продать трёхзвёздочный отель (если есть)</source>
        <translation>Sell the 3-star hotel (if any)</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="50"/>
        <source>У вас уже есть четырёхзвёздночный отель</source>
        <translation>You already have a 4-star hotel</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="51"/>
        <source>Нужно 15 рабочих</source>
        <translation>You need 15 workers</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="51"/>
        <source>Купить четырёхзвёздочный отель</source>
        <translation>Buy a 4-star hotel</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="52"/>
        <source>Продать четырёхзвёздочный отель (если есть)</source>
        <translation>Sell the 4-star hotel (if any)</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="53"/>
        <source>У вас уже есть пятизвёздночный отель</source>
        <translation>You already have a 5-star hotel</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="54"/>
        <source>Нужно 20 рабочих</source>
        <translation>You need 20 workers</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="54"/>
        <source>Купить пятизвёздочный отель</source>
        <translation>Buy a 5-star hotel</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="55"/>
        <source>Продать пятизвёздочный отель (если есть)</source>
        <translation>Sell the 5-star hotel (if any)</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="56"/>
        <source>У вас уже есть аэропорт</source>
        <translation>You already have an airport</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="57"/>
        <source>Нужно 30 рабочих</source>
        <translation>You need 30 workers</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="57"/>
        <source>Купить аэропорт</source>
        <translation>Buy an airport</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="58"/>
        <source>Продать аэропорт (если есть)</source>
        <translation>Sell the airport (if any)</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="59"/>
        <source>У вас уже есть фабрика</source>
        <translation>You already have a factory</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="60"/>
        <source>Нужно 40 рабочих</source>
        <translation>You need 40 workers</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="60"/>
        <source>Купить фабрику</source>
        <translation>Buy a factory</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="61"/>
        <source>Продать фабрику (если есть)</source>
        <translation>Sell the factory (if any)</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="62"/>
        <source>У вас уже есть завод</source>
        <translation>You already have a plant</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="63"/>
        <source>Нужно 50 рабочих</source>
        <translation>You need 50 workers</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="63"/>
        <source>Купить завод</source>
        <translation>Buy a plant</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="64"/>
        <source>Продать завод (если есть)</source>
        <translation>Sell the plant (if any)</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="68"/>
        <source>Больше одного мотоцикла иметь нельзя</source>
        <translation>One motorbike is the limit</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="69"/>
        <location filename="../../game/deals/deal_tables.h" line="72"/>
        <location filename="../../game/deals/deal_tables.h" line="75"/>
        <location filename="../../game/deals/deal_tables.h" line="78"/>
        <location filename="../../game/deals/deal_tables.h" line="81"/>
        <location filename="../../game/deals/deal_tables.h" line="89"/>
        <source>У вас денег просто кучами</source>
        <translation>Sure, you&apos;ve got money to burn</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="69"/>
        <source>Купить мотоцикл</source>
        <translation>Buy a motorbike</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="70"/>
        <source>Продать мотоцикл (если есть)</source>
        <translation>Sell the motorbike (if any)</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="71"/>
        <source>Больше одной мошины иметь вредно</source>
        <translation>More than one car is bad for you</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="72"/>
        <source>Купить машину</source>
        <translation>Buy a car</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="73"/>
        <source>Продать машину (если есть)</source>
        <translation>Sell the car (if any)</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="74"/>
        <source>У вас есть квартира</source>
        <translation>You have a flat</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="75"/>
        <source>Купить квартиру</source>
        <translation>Buy a flat</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="76"/>
        <source>Продать квартиру (если есть)</source>
        <translation>Sell the flat (if any)</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="77"/>
        <source>У вас уже есть вилла</source>
        <translation>You already have a villa</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="78"/>
        <source>Купить виллу</source>
        <translation>Buy a villa</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="79"/>
        <source>Продать виллу (если есть)</source>
        <translation>Sell the villa (if any)</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="80"/>
        <source>У вас есть самолёт</source>
        <translation>You have a plane</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="81"/>
        <source>Купить самолёт</source>
        <translation>Buy a plane</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="82"/>
        <source>Продать самолёт (если есть)</source>
        <translation>Sell the plane (if any)</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="83"/>
        <source>У вас есть замок</source>
        <translation>You have a castle</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="83"/>
        <source>У вас нет денег</source>
        <translation>You have no money</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="84"/>
        <source>Купить дворец</source>
        <translation>Buy a palace</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="84"/>
        <source>Продать дворец (если есть)</source>
        <translation>Sell the palace (if any)</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="88"/>
        <source>Больше одного врача иметь нельзя</source>
        <translation>One doctor is the limit</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="89"/>
        <source>Нанять врача</source>
        <translation>Hire a doctor</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="90"/>
        <source>Уволить врача (если есть)</source>
        <translation>Fire the doctor (if any)</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="91"/>
        <source>У вас уже есть адвокат</source>
        <translation>You already have a lawyer</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="91"/>
        <source>Нету бабак</source>
        <translation>No dough</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="92"/>
        <source>Нанять адвоката</source>
        <translation>Hire a lawyer</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="92"/>
        <source>Уволить адвоката (если есть)</source>
        <translation>Fire the lawyer (if any)</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="93"/>
        <source>Вам что одной охраны мало?</source>
        <translation>One set of guards isn&apos;t enough?</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="93"/>
        <source>Мало денег</source>
        <translation>Not enough money</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="94"/>
        <source>Нанять охрану</source>
        <translation>Hire guards</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="94"/>
        <source>Уволить охрану (если есть)</source>
        <translation>Fire the guards (if any)</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="97"/>
        <source>Нанять рабочего</source>
        <translation>Hire a worker</translation>
    </message>
    <message>
        <location filename="../../game/deals/deal_tables.h" line="98"/>
        <source>Уволить рабочего (если есть)</source>
        <translation>Fire a worker (if any)</translation>
    </message>
</context>
<context>
    <name>endings</name>
    <message>
        <location filename="../../game/season/endings.cpp" line="23"/>
        <source>Вы умерли собственной смертью</source>
        <translation>You died of natural causes</translation>
    </message>
    <message>
        <location filename="../../game/season/endings.cpp" line="24"/>
        <location filename="../../game/season/endings.cpp" line="31"/>
        <source>Смерть</source>
        <translation>Death</translation>
    </message>
    <message>
        <location filename="../../game/season/endings.cpp" line="30"/>
        <source>В один прекрасный день вас нечайно сбила машина</source>
        <translation>One fine day a car ran you over by accident</translation>
    </message>
    <message>
        <location filename="../../game/season/endings.cpp" line="36"/>
        <source>Можете похлопать себя по плечу вы прошли игру до конца</source>
        <translation>Pat yourself on the back, you&apos;ve beaten the game</translation>
    </message>
    <message>
        <location filename="../../game/season/endings.cpp" line="37"/>
        <source>Конец</source>
        <translation>The End</translation>
    </message>
    <message>
        <location filename="../../game/season/endings.cpp" line="39"/>
        <source>Присылайте свои пожелания по E-mail&apos;у %1</source>
        <translation>Send us your wishes by e-mail: %1</translation>
    </message>
    <message>
        <location filename="../../game/season/endings.cpp" line="40"/>
        <source>Шлите</source>
        <translation>Write in</translation>
    </message>
</context>
<context>
    <name>exchange_deals</name>
    <message>
        <location filename="../../game/deals/exchange_deals.cpp" line="13"/>
        <source>Эта компания банкрот, у неё нельзя покупать акции</source>
        <translation>This company is bankrupt, you can&apos;t buy its shares</translation>
    </message>
    <message>
        <location filename="../../game/deals/exchange_deals.cpp" line="14"/>
        <source>Банкрот</source>
        <translation>Bankrupt</translation>
    </message>
    <message>
        <location filename="../../game/deals/exchange_deals.cpp" line="16"/>
        <source>У вас 100% акций, больше их быть не может</source>
        <translation>You own 100% of it, there is no more to own</translation>
    </message>
    <message>
        <location filename="../../game/deals/exchange_deals.cpp" line="17"/>
        <source>У вас уже есть</source>
        <translation>Got it all</translation>
    </message>
    <message>
        <location filename="../../game/deals/exchange_deals.cpp" line="19"/>
        <source>Нет наличных</source>
        <translation>No cash</translation>
    </message>
    <message>
        <location filename="../../game/deals/exchange_deals.cpp" line="19"/>
        <source>Нет денег</source>
        <translation>No money</translation>
    </message>
    <message>
        <location filename="../../game/deals/exchange_deals.cpp" line="35"/>
        <source>У вас 0% акций, меньше их быть не может</source>
        <translation>You own 0% of it, there is no less to own</translation>
    </message>
    <message>
        <location filename="../../game/deals/exchange_deals.cpp" line="36"/>
        <source>У вас их нет</source>
        <translation>None left</translation>
    </message>
</context>
<context>
    <name>history_fields</name>
    <message>
        <location filename="../../game/history_fields.cpp" line="13"/>
        <source>Стоимость %1</source>
        <translation>%1 value</translation>
    </message>
    <message>
        <location filename="../../game/history_fields.cpp" line="14"/>
        <source>% %1</source>
        <translation>% %1</translation>
    </message>
    <message>
        <location filename="../../game/history_fields.cpp" line="65"/>
        <source>Год</source>
        <translation>Year</translation>
    </message>
    <message>
        <location filename="../../game/history_fields.cpp" line="67"/>
        <source>Номер сезона</source>
        <translation>Season no.</translation>
    </message>
    <message>
        <location filename="../../game/history_fields.cpp" line="69"/>
        <source>Наличные</source>
        <translation>Cash</translation>
    </message>
    <message>
        <location filename="../../game/history_fields.cpp" line="71"/>
        <source>В банке</source>
        <translation>In bank</translation>
    </message>
    <message>
        <location filename="../../game/history_fields.cpp" line="73"/>
        <source>Кредит</source>
        <translation>Loan</translation>
    </message>
    <message>
        <location filename="../../game/history_fields.cpp" line="75"/>
        <source>Недвижимость</source>
        <translation>Property</translation>
    </message>
    <message>
        <location filename="../../game/history_fields.cpp" line="77"/>
        <source>Состояние</source>
        <translation>Fortune</translation>
    </message>
    <message>
        <location filename="../../game/history_fields.cpp" line="79"/>
        <source>Акции</source>
        <translation>Shares</translation>
    </message>
    <message>
        <location filename="../../game/history_fields.cpp" line="81"/>
        <source>Чистый капитал</source>
        <translation>Net worth</translation>
    </message>
    <message>
        <location filename="../../game/history_fields.cpp" line="83"/>
        <source>Доход в сезон</source>
        <translation>Season income</translation>
    </message>
    <message>
        <location filename="../../game/history_fields.cpp" line="85"/>
        <source>Расход в сезон</source>
        <translation>Season costs</translation>
    </message>
    <message>
        <location filename="../../game/history_fields.cpp" line="87"/>
        <source>Дивиденды</source>
        <translation>Dividends</translation>
    </message>
</context>
<context>
    <name>hospital</name>
    <message>
        <location filename="../../game/health/hospital.cpp" line="26"/>
        <source>Ваш уровень здоровья увеличился на 2 пункта</source>
        <translation>Your health went up by 2 points</translation>
    </message>
    <message>
        <location filename="../../game/health/hospital.cpp" line="27"/>
        <location filename="../../game/health/hospital.cpp" line="33"/>
        <source>Здоровье</source>
        <translation>Health</translation>
    </message>
    <message>
        <location filename="../../game/health/hospital.cpp" line="31"/>
        <source>Вам же сказано &apos;Экстренная госпитализация&apos;, а у вас здоровья по максимому</source>
        <translation>It said &apos;Emergency hospital&apos;, and your health is already maxed out</translation>
    </message>
    <message>
        <location filename="../../game/health/hospital.cpp" line="32"/>
        <source>Читать надо</source>
        <translation>Learn to read</translation>
    </message>
    <message>
        <location filename="../../game/health/hospital.cpp" line="33"/>
        <source>Вы только навредили себе</source>
        <translation>You&apos;ve only hurt yourself</translation>
    </message>
</context>
<context>
    <name>items</name>
    <message>
        <location filename="../../game/items.h" line="79"/>
        <source>Бар</source>
        <translation>Bar</translation>
    </message>
    <message>
        <location filename="../../game/items.h" line="80"/>
        <source>Забегаловка</source>
        <translation>Diner</translation>
    </message>
    <message>
        <location filename="../../game/items.h" line="81"/>
        <source>Дом</source>
        <translation>House</translation>
    </message>
    <message>
        <location filename="../../game/items.h" line="82"/>
        <source>Отель***</source>
        <translation>Hotel***</translation>
    </message>
    <message>
        <location filename="../../game/items.h" line="83"/>
        <source>Отель****</source>
        <translation>Hotel****</translation>
    </message>
    <message>
        <location filename="../../game/items.h" line="84"/>
        <source>Отель*****</source>
        <translation>Hotel*****</translation>
    </message>
    <message>
        <location filename="../../game/items.h" line="85"/>
        <source>Аэропорт</source>
        <translation>Airport</translation>
    </message>
    <message>
        <location filename="../../game/items.h" line="86"/>
        <source>Фабрика</source>
        <translation>Factory</translation>
    </message>
    <message>
        <location filename="../../game/items.h" line="87"/>
        <source>Завод</source>
        <translation>Plant</translation>
    </message>
    <message>
        <location filename="../../game/items.h" line="91"/>
        <source>Мотоцикл</source>
        <translation>Motorbike</translation>
    </message>
    <message>
        <location filename="../../game/items.h" line="92"/>
        <source>Машина</source>
        <translation>Car</translation>
    </message>
    <message>
        <location filename="../../game/items.h" line="93"/>
        <source>Квартира</source>
        <translation>Flat</translation>
    </message>
    <message>
        <location filename="../../game/items.h" line="94"/>
        <source>Вилла</source>
        <translation>Villa</translation>
    </message>
    <message>
        <location filename="../../game/items.h" line="95"/>
        <source>Самолёт</source>
        <translation>Plane</translation>
    </message>
    <message>
        <location filename="../../game/items.h" line="96"/>
        <source>Дворец</source>
        <translation>Palace</translation>
    </message>
    <message>
        <location filename="../../game/items.h" line="100"/>
        <source>Врач</source>
        <translation>Doctor</translation>
    </message>
    <message>
        <location filename="../../game/items.h" line="101"/>
        <source>Адвокат</source>
        <translation>Lawyer</translation>
    </message>
    <message>
        <location filename="../../game/items.h" line="102"/>
        <source>Охрана</source>
        <translation>Guards</translation>
    </message>
</context>
<context>
    <name>ladder</name>
    <message>
        <location filename="../../game/society/ladder.cpp" line="17"/>
        <source>Обычный человек</source>
        <translation>Nobody special</translation>
    </message>
    <message>
        <location filename="../../game/society/ladder.cpp" line="18"/>
        <source>Барыга</source>
        <translation>Hustler</translation>
    </message>
    <message>
        <location filename="../../game/society/ladder.cpp" line="18"/>
        <source>Теперь вы барыга</source>
        <translation>You&apos;re a hustler now</translation>
    </message>
    <message>
        <location filename="../../game/society/ladder.cpp" line="19"/>
        <source>Валютчик</source>
        <translation>Money changer</translation>
    </message>
    <message>
        <location filename="../../game/society/ladder.cpp" line="19"/>
        <source>Теперь вы валютчик</source>
        <translation>You&apos;re a money changer now</translation>
    </message>
    <message>
        <location filename="../../game/society/ladder.cpp" line="20"/>
        <source>Перекупщик</source>
        <translation>Dealer</translation>
    </message>
    <message>
        <location filename="../../game/society/ladder.cpp" line="20"/>
        <source>Теперь вы перекупщик</source>
        <translation>You&apos;re a dealer now</translation>
    </message>
    <message>
        <location filename="../../game/society/ladder.cpp" line="21"/>
        <source>Предприниматель</source>
        <translation>Entrepreneur</translation>
    </message>
    <message>
        <location filename="../../game/society/ladder.cpp" line="21"/>
        <source>Теперь вы предприниматель</source>
        <translation>You&apos;re an entrepreneur now</translation>
    </message>
    <message>
        <location filename="../../game/society/ladder.cpp" line="22"/>
        <source>Дельцарь</source>
        <translation>Deltsar</translation>
    </message>
    <message>
        <location filename="../../game/society/ladder.cpp" line="22"/>
        <source>Теперь вы ДЕЛЬЦАРЬ</source>
        <translation>You&apos;re a DELTSAR now</translation>
    </message>
</context>
<context>
    <name>lifespan</name>
    <message>
        <location filename="../../game/season/lifespan.cpp" line="51"/>
        <source>Либо у вас нет денег на вроча либо вы жмот, но в итоге вы умерли</source>
        <translation>Either you&apos;re too broke for a doctor or too stingy, but either way you died</translation>
    </message>
    <message>
        <location filename="../../game/season/lifespan.cpp" line="52"/>
        <source>Смерть</source>
        <translation>Death</translation>
    </message>
</context>
<context>
    <name>lohotron</name>
    <message>
        <location filename="../../game/casino/lohotron.cpp" line="18"/>
        <source>!!!Вы выиграли!!!:-)</source>
        <translation>!!!You won!!!:-)</translation>
    </message>
    <message>
        <location filename="../../game/casino/lohotron.cpp" line="19"/>
        <source>Поздравляю, вы выиграли :-|</source>
        <translation>Congratulations, you won :-|</translation>
    </message>
    <message>
        <location filename="../../game/casino/lohotron.cpp" line="20"/>
        <source>Выигриш :-(</source>
        <translation>A win :-(</translation>
    </message>
    <message>
        <location filename="../../game/casino/lohotron.cpp" line="21"/>
        <source>JACKPOT :-) :-| :-(</source>
        <translation>JACKPOT :-) :-| :-(</translation>
    </message>
    <message>
        <location filename="../../game/casino/lohotron.cpp" line="34"/>
        <source>Нет фишек</source>
        <translation>No chips</translation>
    </message>
    <message>
        <location filename="../../game/casino/lohotron.cpp" line="34"/>
        <source>Нет</source>
        <translation>No</translation>
    </message>
    <message>
        <location filename="../../game/casino/lohotron.cpp" line="44"/>
        <source>Выигрыш</source>
        <translation>Win</translation>
    </message>
</context>
<context>
    <name>new_game</name>
    <message>
        <location filename="../../game/new_game.cpp" line="11"/>
        <source>Легко</source>
        <translation>Easy</translation>
    </message>
    <message>
        <location filename="../../game/new_game.cpp" line="13"/>
        <source>Нормально</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location filename="../../game/new_game.cpp" line="15"/>
        <source>Трудно</source>
        <translation>Hard</translation>
    </message>
</context>
<context>
    <name>not_a_file</name>
    <message>
        <location filename="../../game/files/not_a_file.cpp" line="9"/>
        <source>это каталог, а не файл</source>
        <translation>this is a folder, not a file</translation>
    </message>
    <message>
        <location filename="../../game/files/not_a_file.cpp" line="10"/>
        <source>это канал, а не файл</source>
        <translation>this is a pipe, not a file</translation>
    </message>
    <message>
        <location filename="../../game/files/not_a_file.cpp" line="11"/>
        <source>это устройство, а не файл</source>
        <translation>this is a device, not a file</translation>
    </message>
    <message>
        <location filename="../../game/files/not_a_file.cpp" line="12"/>
        <source>это сокет, а не файл</source>
        <translation>this is a socket, not a file</translation>
    </message>
    <message>
        <location filename="../../game/files/not_a_file.cpp" line="13"/>
        <source>это не обычный файл</source>
        <translation>this is not a regular file</translation>
    </message>
</context>
<context>
    <name>property_deals</name>
    <message>
        <location filename="../../game/deals/property_deals.cpp" line="27"/>
        <source>Уже есть</source>
        <translation>Got one</translation>
    </message>
    <message>
        <location filename="../../game/deals/property_deals.cpp" line="29"/>
        <source>Нет наличных</source>
        <translation>No cash</translation>
    </message>
    <message>
        <location filename="../../game/deals/property_deals.cpp" line="29"/>
        <location filename="../../game/deals/property_deals.cpp" line="70"/>
        <source>Нет денег</source>
        <translation>No money</translation>
    </message>
    <message>
        <location filename="../../game/deals/property_deals.cpp" line="31"/>
        <source>Нет рабочих</source>
        <translation>No workers</translation>
    </message>
    <message>
        <location filename="../../game/deals/property_deals.cpp" line="68"/>
        <source>Нельзя</source>
        <translation>Not allowed</translation>
    </message>
</context>
<context>
    <name>save_file</name>
    <message>
        <location filename="../../game/save/save_file.cpp" line="13"/>
        <source>строка %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
</context>
<context>
    <name>save_format</name>
    <message>
        <location filename="../../game/save/save_format.cpp" line="102"/>
        <source>здесь должно стоять целое число</source>
        <translation>a whole number belongs here</translation>
    </message>
    <message>
        <location filename="../../game/save/save_format.cpp" line="108"/>
        <source>число вне пределов от %1 до %2</source>
        <translation>the number is outside %1 to %2</translation>
    </message>
    <message>
        <location filename="../../game/save/save_format.cpp" line="117"/>
        <source>в тексте есть управляющие символы</source>
        <translation>the text holds control characters</translation>
    </message>
    <message>
        <location filename="../../game/save/save_format.cpp" line="126"/>
        <source>здесь должно стоять True или False</source>
        <translation>True or False belongs here</translation>
    </message>
    <message>
        <location filename="../../game/save/save_format.cpp" line="158"/>
        <source>файл слишком велик для записанной игры</source>
        <translation>the file is too large for a saved game</translation>
    </message>
    <message>
        <location filename="../../game/save/save_format.cpp" line="165"/>
        <source>строки нет: файл кончается раньше 166-й строки</source>
        <translation>line missing: the file ends before line 166</translation>
    </message>
    <message>
        <location filename="../../game/save/save_format.cpp" line="173"/>
        <source>строка оборвана: нет конца строки, а значение неполное</source>
        <translation>line cut short: no line end, and the value is incomplete</translation>
    </message>
    <message>
        <location filename="../../game/save/save_format.cpp" line="178"/>
        <source>лишняя строка: в записанной игре ровно 166 строк</source>
        <translation>extra line: a saved game has exactly 166 lines</translation>
    </message>
</context>
<context>
    <name>season_names</name>
    <message>
        <location filename="../../game/season_names.h" line="11"/>
        <source>Весна</source>
        <translation>Spring</translation>
    </message>
    <message>
        <location filename="../../game/season_names.h" line="11"/>
        <source>Лето</source>
        <translation>Summer</translation>
    </message>
    <message>
        <location filename="../../game/season_names.h" line="11"/>
        <source>Осень</source>
        <translation>Autumn</translation>
    </message>
    <message>
        <location filename="../../game/season_names.h" line="12"/>
        <source>Зима</source>
        <translation>Winter</translation>
    </message>
</context>
<context>
    <name>social_ladder</name>
    <message>
        <location filename="../../game/society/social_ladder.cpp" line="23"/>
        <source>Нужно купить мотоцикл, машину и квартиру, виллу, самолёт и замок</source>
        <translation>You need a motorbike, a car, a flat, a villa, a plane and a castle</translation>
    </message>
    <message>
        <location filename="../../game/society/social_ladder.cpp" line="24"/>
        <source>Нужно купить мотоцикл, машину, квартиру, виллу и самолёт</source>
        <translation>You need a motorbike, a car, a flat, a villa and a plane</translation>
    </message>
    <message>
        <location filename="../../game/society/social_ladder.cpp" line="25"/>
        <source>Нужно купить мотоцикл, машину и квартиру</source>
        <translation>You need a motorbike, a car and a flat</translation>
    </message>
    <message>
        <location filename="../../game/society/social_ladder.cpp" line="32"/>
        <source>Нет</source>
        <translation>No</translation>
    </message>
    <message>
        <location filename="../../game/society/social_ladder.cpp" line="37"/>
        <source>Повышение</source>
        <translation>Promotion</translation>
    </message>
    <message>
        <location filename="../../game/society/social_ladder.cpp" line="43"/>
        <source>Служебная лестница</source>
        <translation>Career ladder</translation>
    </message>
    <message>
        <location filename="../../game/society/social_ladder.cpp" line="47"/>
        <source>Ваша норма: %1</source>
        <translation>Your limit: %1</translation>
    </message>
    <message>
        <location filename="../../game/society/social_ladder.cpp" line="48"/>
        <source>Норма кредита</source>
        <translation>Credit limit</translation>
    </message>
    <message>
        <location filename="../../game/society/social_ladder.cpp" line="53"/>
        <source>Вы уже ДЕЛЬЦАРЬ</source>
        <translation>You&apos;re a DELTSAR already</translation>
    </message>
    <message>
        <location filename="../../game/society/social_ladder.cpp" line="53"/>
        <source>Предел</source>
        <translation>Top rank</translation>
    </message>
    <message>
        <location filename="../../game/society/social_ladder.cpp" line="55"/>
        <source>Перерыв в избирательстве 4 года, вам осталось ждать: %1</source>
        <translation>Elections come every 4 years, years left to wait: %1</translation>
    </message>
    <message>
        <location filename="../../game/society/social_ladder.cpp" line="57"/>
        <source>Ждёмс</source>
        <translation>Hang on</translation>
    </message>
</context>
<context>
    <name>staff_deals</name>
    <message>
        <location filename="../../game/deals/staff_deals.cpp" line="26"/>
        <source>Нельзя</source>
        <translation>Not allowed</translation>
    </message>
    <message>
        <location filename="../../game/deals/staff_deals.cpp" line="28"/>
        <location filename="../../game/deals/staff_deals.cpp" line="57"/>
        <source>Нет денег</source>
        <translation>No money</translation>
    </message>
    <message>
        <location filename="../../game/deals/staff_deals.cpp" line="55"/>
        <source>Зачем вам столько?</source>
        <translation>What do you need so many for?</translation>
    </message>
    <message>
        <location filename="../../game/deals/staff_deals.cpp" line="55"/>
        <source>Зачем?</source>
        <translation>Why?</translation>
    </message>
    <message>
        <location filename="../../game/deals/staff_deals.cpp" line="57"/>
        <source>Нет наличных</source>
        <translation>No cash</translation>
    </message>
    <message>
        <location filename="../../game/deals/staff_deals.cpp" line="71"/>
        <source>У вас нет рабочих</source>
        <translation>You have no workers</translation>
    </message>
    <message>
        <location filename="../../game/deals/staff_deals.cpp" line="71"/>
        <source>Нет рботников</source>
        <translation>No workers</translation>
    </message>
</context>
<context>
    <name>statement</name>
    <message>
        <location filename="../../game/statement.cpp" line="36"/>
        <source>Наличные в начале сезона</source>
        <translation>Cash at season start</translation>
    </message>
    <message>
        <location filename="../../game/statement.cpp" line="39"/>
        <source>Происшествия и улица, всего</source>
        <translation>Accidents and street, total</translation>
    </message>
    <message>
        <location filename="../../game/statement.cpp" line="41"/>
        <source>Не разнесено по строкам</source>
        <translation>Not on any line</translation>
    </message>
    <message>
        <location filename="../../game/statement.cpp" line="43"/>
        <source>Наличные в конце сезона</source>
        <translation>Cash at season end</translation>
    </message>
    <message>
        <location filename="../../game/statement.cpp" line="45"/>
        <source>Вклад в начале сезона</source>
        <translation>Deposit at season start</translation>
    </message>
    <message>
        <location filename="../../game/statement.cpp" line="48"/>
        <source>Вклад в конце сезона</source>
        <translation>Deposit at season end</translation>
    </message>
    <message>
        <location filename="../../game/statement.cpp" line="50"/>
        <source>Кредит в начале сезона</source>
        <translation>Loan at season start</translation>
    </message>
    <message>
        <location filename="../../game/statement.cpp" line="53"/>
        <source>Кредит в конце сезона</source>
        <translation>Loan at season end</translation>
    </message>
</context>
<context>
    <name>street_incidents</name>
    <message>
        <location filename="../../game/season/street_incidents.cpp" line="26"/>
        <source>Вас неплохо побили, уровень здоровья уменьштлся (Здоровье:-1)</source>
        <translation>You took a decent beating, your health went down (Health:-1)</translation>
    </message>
    <message>
        <location filename="../../game/season/street_incidents.cpp" line="27"/>
        <location filename="../../game/season/street_incidents.cpp" line="29"/>
        <source>Драка</source>
        <translation>Fight</translation>
    </message>
    <message>
        <location filename="../../game/season/street_incidents.cpp" line="28"/>
        <source>Вас круто побили (Здоровье:-2)</source>
        <translation>You got beaten up badly (Health:-2)</translation>
    </message>
    <message>
        <location filename="../../game/season/street_incidents.cpp" line="31"/>
        <source>Какой-то мальчишка выхватил у вас бумажник и смотался (Наличные:-3000)</source>
        <translation>Some kid snatched your wallet and ran off (Cash:-3000)</translation>
    </message>
    <message>
        <location filename="../../game/season/street_incidents.cpp" line="32"/>
        <location filename="../../game/season/street_incidents.cpp" line="35"/>
        <location filename="../../game/season/street_incidents.cpp" line="37"/>
        <source>Украли деньги</source>
        <translation>Money stolen</translation>
    </message>
    <message>
        <location filename="../../game/season/street_incidents.cpp" line="34"/>
        <source>Какой-то мальчишка выхватил у вас портфель и смотался (Наличные:-5000)</source>
        <translation>Some kid snatched your briefcase and ran off (Cash:-5000)</translation>
    </message>
    <message>
        <location filename="../../game/season/street_incidents.cpp" line="36"/>
        <source>Вас ограбили (Наличные:-7000)</source>
        <translation>You&apos;ve been mugged (Cash:-7000)</translation>
    </message>
    <message>
        <location filename="../../game/season/street_incidents.cpp" line="54"/>
        <source>Вас подвело здоровье</source>
        <translation>Your health let you down</translation>
    </message>
    <message>
        <location filename="../../game/season/street_incidents.cpp" line="55"/>
        <source>Смерть</source>
        <translation>Death</translation>
    </message>
</context>
<context>
    <name>summary</name>
    <message>
        <location filename="../../game/fame/summary.cpp" line="73"/>
        <source>Смерть от старости</source>
        <translation>Died of old age</translation>
    </message>
    <message>
        <location filename="../../game/fame/summary.cpp" line="75"/>
        <source>Подвело здоровье</source>
        <translation>Health gave out</translation>
    </message>
    <message>
        <location filename="../../game/fame/summary.cpp" line="77"/>
        <source>Несчастный случай</source>
        <translation>Accident</translation>
    </message>
    <message>
        <location filename="../../game/fame/summary.cpp" line="79"/>
        <source>Банкротство</source>
        <translation>Bankruptcy</translation>
    </message>
    <message>
        <location filename="../../game/fame/summary.cpp" line="81"/>
        <source>Победа</source>
        <translation>Victory</translation>
    </message>
    <message>
        <location filename="../../game/fame/summary.cpp" line="83"/>
        <source>Выход из игры</source>
        <translation>Quit the game</translation>
    </message>
    <message>
        <location filename="../../game/fame/summary.cpp" line="89"/>
        <source>Средне</source>
        <translation>Medium</translation>
    </message>
    <message>
        <location filename="../../game/fame/summary.cpp" line="90"/>
        <source>Трудно</source>
        <translation>Hard</translation>
    </message>
    <message>
        <location filename="../../game/fame/summary.cpp" line="90"/>
        <source>Легко</source>
        <translation>Easy</translation>
    </message>
</context>
<context>
    <name>verdict</name>
    <message>
        <location filename="../../game/health/verdict.cpp" line="15"/>
        <source>Ваш врач, судя по состоянию Вашего здоровья, а оно ну ОЧЕНЬ плохое (-5) , заявляет, </source>
        <translation>Your doctor, judging by your health, which is REALLY bad (-5), says </translation>
    </message>
    <message>
        <location filename="../../game/health/verdict.cpp" line="17"/>
        <source>Ваш врач, судя по состоянию Вашего здоровья, а оно очень плохое (-4) , заявляет, </source>
        <translation>Your doctor, judging by your health, which is very bad (-4), says </translation>
    </message>
    <message>
        <location filename="../../game/health/verdict.cpp" line="18"/>
        <source>Ваш врач, судя по состоянию Вашего здоровья, а оно плохое (-3) , заявляет, </source>
        <translation>Your doctor, judging by your health, which is bad (-3), says </translation>
    </message>
    <message>
        <location filename="../../game/health/verdict.cpp" line="19"/>
        <source>Ваш врач, судя по состоянию Вашего здоровья, а оно не идеальное (-2) , заявляет, </source>
        <translation>Your doctor, judging by your health, which is far from ideal (-2), says </translation>
    </message>
    <message>
        <location filename="../../game/health/verdict.cpp" line="20"/>
        <source>Ваш врач, судя по состоянию Вашего здоровья, а оно ниже среднего (-1) , заявляет, </source>
        <translation>Your doctor, judging by your health, which is below par (-1), says </translation>
    </message>
    <message>
        <location filename="../../game/health/verdict.cpp" line="22"/>
        <source>Ваш врач, судя по состоянию Вашего здоровья, а оно нормальное (0) , заявляет, </source>
        <translation>Your doctor, judging by your health, which is normal (0), says </translation>
    </message>
    <message>
        <location filename="../../game/health/verdict.cpp" line="23"/>
        <source>Ваш врач, судя по состоянию Вашего здоровья, а оно неплохое (1) , заявляет, </source>
        <translation>Your doctor, judging by your health, which is not bad (1), says </translation>
    </message>
    <message>
        <location filename="../../game/health/verdict.cpp" line="24"/>
        <source>Ваш врач, судя по состоянию Вашего здоровья, а оно хорошее (2) , заявляет, </source>
        <translation>Your doctor, judging by your health, which is good (2), says </translation>
    </message>
    <message>
        <location filename="../../game/health/verdict.cpp" line="25"/>
        <source>Ваш врач, судя по состоянию Вашего здоровья, а оно отличное (3) , заявляет, </source>
        <translation>Your doctor, judging by your health, which is excellent (3), says </translation>
    </message>
    <message>
        <location filename="../../game/health/verdict.cpp" line="26"/>
        <source>Ваш врач, судя по состоянию Вашего здоровья, а оно великолепное (4) , заявляет, </source>
        <translation>Your doctor, judging by your health, which is superb (4), says </translation>
    </message>
    <message>
        <location filename="../../game/health/verdict.cpp" line="27"/>
        <source>Ваш врач, судя по состоянию Вашего здоровья, а оно ну ОЧЕНЬ хорошее (5) , заявляет, </source>
        <translation>Your doctor, judging by your health, which is REALLY good (5), says </translation>
    </message>
    <message>
        <location filename="../../game/health/verdict.cpp" line="40"/>
        <source>что Вы больше %1 не проживёте</source>
        <translation>you won&apos;t live past %1</translation>
    </message>
</context>
</TS>
