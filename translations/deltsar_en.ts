<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="ru_RU">
<context>
    <name>about</name>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Зал славы</source>
        <translation>Hall of Fame</translation>
    </message>
</context>
<context>
    <name>accidents</name>
    <message>
        <source>Бар обонкротился и был продан</source>
        <translation>The bar went bust and was sold</translation>
    </message>
    <message>
        <source>Полиция нашла в забегаловке наркоманов, в связи с этим забегаловка была продана</source>
        <translation>The police found junkies in the diner, so the diner had to be sold</translation>
    </message>
    <message>
        <source>В доме было слишком много тароканов и все жильцы переехали в другое место, дом был продан</source>
        <translation>The house had so many cockroaches that every tenant moved out; the house was sold</translation>
    </message>
    <message>
        <source>Отель (3-хзвёздочный) ушёл под землю, но перед этим вы его успели продать</source>
        <translation>The 3-star hotel sank into the ground, but you managed to sell it first</translation>
    </message>
    <message>
        <source>Вы по пьянке продали 4-хзвёздочный отель</source>
        <translation>You got drunk and sold the 4-star hotel</translation>
    </message>
    <message>
        <source>5-тизвёздочный отель не уплотил налоги и был продан на аукционе</source>
        <translation>The 5-star hotel dodged its taxes and was sold at auction</translation>
    </message>
    <message>
        <source>Террористы захвотили аэропорт и вы быстренько продали его ничего незнающему предпринемателю</source>
        <translation>Terrorists seized the airport, and you quickly sold it to an unsuspecting businessman</translation>
    </message>
    <message>
        <source>ПОЖАР на фабрике, всё что уцелело было распродано</source>
        <translation>FIRE at the factory; what survived was sold off</translation>
    </message>
    <message>
        <source>Завод взорвался из-за ошибки работника, всё что уцелело было распродано</source>
        <translation>A worker slipped up and the plant blew up; whatever survived was sold off</translation>
    </message>
    <message>
        <source>Врач скончался</source>
        <translation>Your doctor died</translation>
    </message>
    <message>
        <source>Охрану расстреляла из базук местная банда</source>
        <translation>A local gang took out your guards with bazookas</translation>
    </message>
    <message>
        <source>Банк где хронились ваши капиталы ограбили</source>
        <translation>The bank holding your money was robbed</translation>
    </message>
</context>
<context>
    <name>appended_file</name>
    <message>
        <source>файл короче, чем был записан</source>
        <translation>the file is shorter than when it was written</translation>
    </message>
</context>
<context>
    <name>autosave</name>
    <message>
        <source>не задана домашняя папка</source>
        <translation>no home folder is set</translation>
    </message>
    <message>
        <source>Игра не сохранена автоматически в папку %1 (%2); она продолжается как обычно</source>
        <translation>The game could not be autosaved to the folder %1 (%2); play goes on as usual</translation>
    </message>
    <message>
        <source>Автосохранение</source>
        <translation>Autosave</translation>
    </message>
    <message>
        <source>Сезон</source>
        <translation>Season</translation>
    </message>
    <message>
        <source>Игра сохранена автоматически, но старые автосохранения в папке %1 не убраны (%2)</source>
        <translation>The game was autosaved, but the old autosaves in the folder %1 were not removed (%2)</translation>
    </message>
</context>
<context>
    <name>bank_deals</name>
    <message>
        <source>Больше мы тебе ничего не дадим вот твоя норма: %1</source>
        <translation>Not a penny more, mate. Here&apos;s your limit: $%1</translation>
    </message>
    <message>
        <source>Недадим</source>
        <translation>Nothing doing</translation>
    </message>
    <message>
        <source>Нет денег</source>
        <translation>No money</translation>
    </message>
</context>
<context>
    <name>bankir</name>
    <message>
        <source>Банк</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>     Взять ссуду</source>
        <translation>     Take a loan</translation>
    </message>
    <message>
        <source>Сделать вклад</source>
        <translation>Make a deposit</translation>
    </message>
    <message>
        <source>Взять ссуду %1</source>
        <translation>Borrow $%1</translation>
    </message>
    <message>
        <source>Вернуть %1</source>
        <translation>Repay $%1</translation>
    </message>
    <message>
        <source>Вложить %1</source>
        <translation>Deposit $%1</translation>
    </message>
    <message>
        <source>Снять со вклада %1</source>
        <translation>Withdraw $%1</translation>
    </message>
</context>
<context>
    <name>betting_table</name>
    <message>
        <source>Одна ставка - 10 фишек</source>
        <translation>Each bet costs 10 chips</translation>
    </message>
    <message>
        <source>6 ставок - 80 фишек</source>
        <translation>6 bets win 80 chips</translation>
    </message>
    <message>
        <source>5 ставок - 75 фишек</source>
        <translation>5 bets win 75 chips</translation>
    </message>
    <message>
        <source>4 ставки - 70 фишек</source>
        <translation>4 bets win 70 chips</translation>
    </message>
    <message>
        <source>3 ставки - 70 фишек</source>
        <translation>3 bets win 70 chips</translation>
    </message>
    <message>
        <source>2 ставки - 80 фишек</source>
        <translation>2 bets win 80 chips</translation>
    </message>
    <message>
        <source>1 ставка - 110 фишек</source>
        <translation>1 bet wins 110 chips</translation>
    </message>
    <message>
        <source>Ставка на %1</source>
        <translation>Bet on %1</translation>
    </message>
    <message>
        <source>Крутить рулетку</source>
        <translation>Spin the wheel</translation>
    </message>
    <message>
        <source>Поздравляю, такой выигрыш бывает только раз в жизни</source>
        <translation>Congratulations, a win like this comes once in a lifetime</translation>
    </message>
    <message>
        <source>Поздравляю, так у нас играют редко</source>
        <translation>Congratulations, we rarely see play like that</translation>
    </message>
    <message>
        <source>Поздравляю, вы выиграли много денег</source>
        <translation>Congratulations, you&apos;ve won a pile of money</translation>
    </message>
    <message>
        <source>Вы выиграли, удача благосклонна к вам</source>
        <translation>You&apos;ve won: Lady Luck is smiling on you</translation>
    </message>
    <message>
        <source>Поздравляю, вы выиграли</source>
        <translation>Congratulations, you&apos;ve won</translation>
    </message>
    <message>
        <source>Поздравляю, выигрыш</source>
        <translation>Congratulations, that&apos;s a win</translation>
    </message>
    <message>
        <source>Ставки больше не принимаются</source>
        <translation>No more bets</translation>
    </message>
    <message>
        <source>Набор закончен</source>
        <translation>The table is full</translation>
    </message>
    <message>
        <source>Нужно хотя бы 10 фишек</source>
        <translation>You need at least 10 chips</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Сделайте свои ставки</source>
        <translation>Place your bets</translation>
    </message>
    <message>
        <source>Ставки</source>
        <translation>Bets</translation>
    </message>
    <message>
        <source>К сожалению вы проиграли</source>
        <translation>Sorry, you lost</translation>
    </message>
    <message>
        <source>Проигрыш</source>
        <translation>Lost</translation>
    </message>
    <message>
        <source>Выигрыш</source>
        <translation>Win</translation>
    </message>
</context>
<context>
    <name>birja</name>
    <message>
        <source>доход в сезон</source>
        <translation>season income</translation>
    </message>
    <message>
        <source>состояние компании</source>
        <translation>company worth</translation>
    </message>
    <message>
        <source>купля</source>
        <translation>buy price</translation>
    </message>
    <message>
        <source>продажа</source>
        <translation>sell price</translation>
    </message>
    <message>
        <source>%акций</source>
        <translation>% stake</translation>
    </message>
    <message>
        <source>Биржа</source>
        <translation>Stock exchange</translation>
    </message>
    <message>
        <source>Компания             | доход в сезон  |   состояние компании   |        купля       |       продажа   |  %акций</source>
        <translation>Company                season income                company worth       buy price                sell price      % stake</translation>
    </message>
    <message>
        <source>Продать 1% %1</source>
        <translation>Sell 1% of %1</translation>
    </message>
    <message>
        <source>Купить 1% %1</source>
        <translation>Buy 1% of %1</translation>
    </message>
    <message>
        <source>Продать 1 процент акций компании %1</source>
        <translation>Sell a 1% stake in %1</translation>
    </message>
    <message>
        <source>Купить 1 процент акций компании %1</source>
        <translation>Buy a 1% stake in %1</translation>
    </message>
    <message>
        <source>Подсказка</source>
        <translation>Hint</translation>
    </message>
</context>
<context>
    <name>bookings</name>
    <message>
        <source>Доход от недвижимости</source>
        <translation>Real estate income</translation>
    </message>
    <message>
        <source>Дивиденды по акциям</source>
        <translation>Share dividends</translation>
    </message>
    <message>
        <source>Содержание и зарплата</source>
        <translation>Upkeep and wages</translation>
    </message>
    <message>
        <source>Аварии: вынужденные продажи</source>
        <translation>Accidents: forced sales</translation>
    </message>
    <message>
        <source>Улица: украдено</source>
        <translation>Street: stolen</translation>
    </message>
    <message>
        <source>Госпитализация</source>
        <translation>Emergency care</translation>
    </message>
    <message>
        <source>Куплено имущества</source>
        <translation>Property bought</translation>
    </message>
    <message>
        <source>Продано имущества</source>
        <translation>Property sold</translation>
    </message>
    <message>
        <source>Наём персонала и рабочих</source>
        <translation>Staff and workers hired</translation>
    </message>
    <message>
        <source>Положено на вклад</source>
        <translation>Paid into the deposit</translation>
    </message>
    <message>
        <source>Снято со вклада</source>
        <translation>Taken from the deposit</translation>
    </message>
    <message>
        <source>Взято в кредит</source>
        <translation>Borrowed</translation>
    </message>
    <message>
        <source>Возвращено банку</source>
        <translation>Repaid to the bank</translation>
    </message>
    <message>
        <source>Куплено акций</source>
        <translation>Shares bought</translation>
    </message>
    <message>
        <source>Продано акций</source>
        <translation>Shares sold</translation>
    </message>
    <message>
        <source>Вход в казино</source>
        <translation>Casino entry</translation>
    </message>
    <message>
        <source>Куплено фишек</source>
        <translation>Chips bought</translation>
    </message>
    <message>
        <source>Фишки и деньги из казино</source>
        <translation>Cashed in at the casino</translation>
    </message>
    <message>
        <source>Ваши вклады и снятия</source>
        <translation>Deposits and withdrawals</translation>
    </message>
    <message>
        <source>Проценты на вклад</source>
        <translation>Deposit interest</translation>
    </message>
    <message>
        <source>Ограбление банка</source>
        <translation>Bank robbery</translation>
    </message>
    <message>
        <source>Ваши займы и возвраты</source>
        <translation>Loans and repayments</translation>
    </message>
    <message>
        <source>Рост кредита</source>
        <translation>Loan growth</translation>
    </message>
</context>
<context>
    <name>buyshell</name>
    <message>
        <source>Купля/Продажа</source>
        <translation>Buy/Sell</translation>
    </message>
    <message>
        <source>Производство</source>
        <translation>Businesses</translation>
    </message>
    <message>
        <source>Личное имущество</source>
        <translation>Personal property</translation>
    </message>
    <message>
        <source>Личное подчинение</source>
        <translation>Personal staff</translation>
    </message>
    <message>
        <source>Рабочий</source>
        <translation>Worker</translation>
    </message>
    <message>
        <source>Подсказка</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>%1: цена</source>
        <translation>%1: price</translation>
    </message>
</context>
<context>
    <name>calendar</name>
    <message>
        <source>Вы бонкрот т.к. вовремя не отдали банку деньги</source>
        <translation>You&apos;re bankrupt: you didn&apos;t pay the bank back in time</translation>
    </message>
    <message>
        <source>Конец игры</source>
        <translation>Game over</translation>
    </message>
    <message>
        <source>Время отдовать кредит</source>
        <translation>Time to repay the loan</translation>
    </message>
    <message>
        <source>Банк</source>
        <translation>Bank</translation>
    </message>
</context>
<context>
    <name>casino_entrance</name>
    <message>
        <source>КАЗИНО</source>
        <translation>CASINO</translation>
    </message>
</context>
<context>
    <name>chart</name>
    <message>
        <source>Сезонов пока нет</source>
        <translation>No seasons yet</translation>
    </message>
    <message>
        <source>%1: первое %2, последнее %3, наименьшее %4, наибольшее %5</source>
        <translation>%1: first %2, last %3, lowest %4, highest %5</translation>
    </message>
    <message>
        <source>%1 млн</source>
        <translation>%1M</translation>
    </message>
</context>
<context>
    <name>command_line</name>
    <message>
        <source>Подробнее: deltsar --help</source>
        <translation>More: deltsar --help</translation>
    </message>
    <message>
        <source>deltsar: лишний аргумент «%1»</source>
        <translation>deltsar: unexpected argument “%1”</translation>
    </message>
    <message>
        <source>deltsar: неизвестный язык «%1»; игра говорит на ru и en</source>
        <translation>deltsar: unknown language “%1”; the game speaks ru and en</translation>
    </message>
    <message>
        <source>Дельцарь %1</source>
        <translation>Dealtsar %1</translation>
    </message>
    <message>
        <source>deltsar: неизвестный параметр «%1»</source>
        <translation>deltsar: unknown option “%1”</translation>
    </message>
    <message>
        <source>Использование: deltsar [ПАРАМЕТР]... [ФАЙЛ.dlr]
Дельцарь — пошаговая экономическая игра о жизни делового человека.
С ФАЙЛОМ игра начинается с записанной в нём игры, без вопросов.

Параметры:
  --continue      продолжить последнюю игру: загрузить самое новое автосохранение
  --lang ЯЗЫК     язык игры: ru — русский, en — английский, auto — язык рабочего стола;
                  выбор запоминается
  -h, --help      показать эту справку и выйти
  -v, --version   показать версию и лицензию и выйти

Игра понимает и стандартные параметры программ Qt, например -platform, -style и -reverse.
</source>
        <translation>Usage: deltsar [OPTION]... [FILE.dlr]
Dealtsar is a turn-based economic game about the life of a businessman.
Given a FILE, the game starts from the game saved in it, without asking any questions.

Options:
  --continue      carry on with the last game: load the newest autosave
  --lang LANG     the game&apos;s language: ru for Russian, en for English, auto for the
                  desktop&apos;s language; the choice is remembered
  -h, --help      show this help and exit
  -v, --version   show the version and the licence and exit

The game also understands the standard options of Qt programs, such as -platform, -style and -reverse.
</translation>
    </message>
    <message>
        <source>deltsar: после «--lang» нужен язык: ru, en или auto</source>
        <translation>deltsar: “--lang” needs a language: ru, en or auto</translation>
    </message>
</context>
<context>
    <name>company_news_table</name>
    <message>
        <source>RussianOIL - Кто-то скупил слишком много нефти и не заплатил за неё</source>
        <translation>RussianOIL - Someone bought up too much oil and never paid for it</translation>
    </message>
    <message>
        <source>RussianOIL - Одна из добывающих станций закрыта - компания несёт убытки</source>
        <translation>RussianOIL - One of the oil rigs is shut - the company is losing money</translation>
    </message>
    <message>
        <source>RussianOIL - Акции дешевеют из-за плохого качества нефти</source>
        <translation>RussianOIL - Shares slide on poor-quality oil</translation>
    </message>
    <message>
        <source>RussianOIL - Все спились и не пошли на работу (в России так часто бывает)</source>
        <translation>RussianOIL - Everyone got drunk and skipped work (it happens a lot in Russia)</translation>
    </message>
    <message>
        <source>RussianOIL - Белорусы опять расковыряли трубу по которой течёт нефть</source>
        <translation>RussianOIL - Somebody has tapped the oil pipeline again</translation>
    </message>
    <message>
        <source>NTT - Такого невезения здесь не было давненько</source>
        <translation>NTT - Haven&apos;t seen bad luck like this in ages</translation>
    </message>
    <message>
        <source>NTT - Похоже у этой компании неприятности, да ещё какие</source>
        <translation>NTT - Looks like this company&apos;s in trouble, big trouble</translation>
    </message>
    <message>
        <source>NTT - Акции дешевеют, а что им ещё делать?</source>
        <translation>NTT - Shares slide, what else can they do?</translation>
    </message>
    <message>
        <source>NTT - Низкое качество продукции повлияло на уровень стоимости акций</source>
        <translation>NTT - Shoddy products have dragged the share price down</translation>
    </message>
    <message>
        <source>NTT - Цены на акции снижаются с молниеносной скоростью</source>
        <translation>NTT - Share prices drop at lightning speed</translation>
    </message>
    <message>
        <source>Gramada - Генеральный директор компании умер, авторитет компании подорван</source>
        <translation>Gramada - The chief executive has died, and the company&apos;s standing has died with him</translation>
    </message>
    <message>
        <source>Gramada - Один из филиалов был взорван комуннистами</source>
        <translation>Gramada - Communists blew up one of the branches</translation>
    </message>
    <message>
        <source>Gramada - Акции дешевеют с бешеной скоростью</source>
        <translation>Gramada - Shares slide at breakneck speed</translation>
    </message>
    <message>
        <source>Gramada - Цены на акции снизились</source>
        <translation>Gramada - Share prices fell</translation>
    </message>
    <message>
        <source>Gramada - Цены снижаются</source>
        <translation>Gramada - Prices drop</translation>
    </message>
    <message>
        <source>Kodak - Кокой-то экстримист обвинил эту компанию в мошенничистве</source>
        <translation>Kodak - Some extremist has accused the company of fraud</translation>
    </message>
    <message>
        <source>Kodak - Кончилась сырьё для изготовки плёнки</source>
        <translation>Kodak - Ran out of raw materials for film</translation>
    </message>
    <message>
        <source>Kodak - Акции дешевеют из-за низкого спроса фотопоратов</source>
        <translation>Kodak - Shares slide as nobody wants cameras any more</translation>
    </message>
    <message>
        <source>Kodak - Террористы расстреляли магазин Kodak, уменьшилась посещаемость</source>
        <translation>Kodak - Terrorists shot up a Kodak shop; fewer customers now</translation>
    </message>
    <message>
        <source>Kodak - Вывеска компании свалилась на мимо проходящего прохожего, уменьшилась посещаемость</source>
        <translation>Kodak - The company&apos;s sign fell on a passer-by; fewer customers now</translation>
    </message>
    <message>
        <source>Microsoft - Компания опорафинилась по ошибке Бобба Кнопкинса</source>
        <translation>Microsoft - The company has made a fool of itself, thanks to Bobb Knopkins</translation>
    </message>
    <message>
        <source>Microsoft - Очередная версия Windows окозалась неудачной</source>
        <translation>Microsoft - The latest Windows turned out a flop</translation>
    </message>
    <message>
        <source>Microsoft - Бобб Кнопкинс напился и целый день волялся в кустах, авторитет компании уменьшился</source>
        <translation>Microsoft - Bobb Knopkins got drunk and spent all day lying in the bushes; the company looks bad</translation>
    </message>
    <message>
        <source>Microsoft - Компанию в какой раз обвинили в мошенничестве</source>
        <translation>Microsoft - The company is accused of fraud yet again</translation>
    </message>
    <message>
        <source>Microsoft - Цена на акции компании резко упали</source>
        <translation>Microsoft - The share price has plunged</translation>
    </message>
    <message>
        <source>IBM - Смерч, землетресение,уроган - все эти несчастья обрушились на эту компанию</source>
        <translation>IBM - Tornado, earthquake, hurricane - every disaster hit this company</translation>
    </message>
    <message>
        <source>IBM - Похоже у этой компании неприятности</source>
        <translation>IBM - Seems this company&apos;s in trouble</translation>
    </message>
    <message>
        <source>IBM - Акции дешевеют</source>
        <translation>IBM - Shares slide</translation>
    </message>
    <message>
        <source>IBM - Цены на акции резко упали</source>
        <translation>IBM - Share prices have plunged</translation>
    </message>
    <message>
        <source>IBM - Цены на акции снижаются</source>
        <translation>IBM - Share prices slip</translation>
    </message>
    <message>
        <source>CocaCola - Взорвался завод по производству кока-колы</source>
        <translation>CocaCola - A cola bottling plant blew up</translation>
    </message>
    <message>
        <source>CocaCola - Похоже у этой компании закончились запасы колы</source>
        <translation>CocaCola - Looks like this company has run out of cola</translation>
    </message>
    <message>
        <source>CocaCola - Акции дешевеют</source>
        <translation>CocaCola - Shares slide</translation>
    </message>
    <message>
        <source>CocaCola - Кто-то опять отравился от кока-колы, уменьшилась посещаемость</source>
        <translation>CocaCola - Someone has been poisoned by cola again; sales are down</translation>
    </message>
    <message>
        <source>CocaCola - Цены на акции снижаются</source>
        <translation>CocaCola - Share prices slip</translation>
    </message>
    <message>
        <source>Microsystem - Землетресение нарушило работоспособность компании</source>
        <translation>Microsystem - An earthquake has knocked the company out</translation>
    </message>
    <message>
        <source>Microsystem - Местная мафия взяла в заложники директора компании - пришлось платить выкуп</source>
        <translation>Microsystem - The local mob took the director hostage - the ransom was paid</translation>
    </message>
    <message>
        <source>Microsystem - Местная мафия расстреляла из гранатомётов филиал компании</source>
        <translation>Microsystem - The local mob shelled a branch with grenade launchers</translation>
    </message>
    <message>
        <source>Microsystem - Цены на акции резко упали</source>
        <translation>Microsystem - Share prices have plunged</translation>
    </message>
    <message>
        <source>Microsystem - Местная мафия убила пару сотрудников, понизился авторитет компании</source>
        <translation>Microsystem - The local mob killed a couple of staff; the company looks bad</translation>
    </message>
    <message>
        <source>Creative - Директор компании изнасиловал секретаршу, понизился авторитет компании</source>
        <translation>Creative - The director assaulted his secretary; the company looks bad</translation>
    </message>
    <message>
        <source>Creative - Компания погарела на выгодном дельце</source>
        <translation>Creative - Got burned on a sure-fire deal</translation>
    </message>
    <message>
        <source>Creative - Акции дешевеют из-за плохого качества продукции</source>
        <translation>Creative - Shares slide on shoddy products</translation>
    </message>
    <message>
        <source>Creative - Низкое качество CD-ROM&apos;ов повлияло на стоимость акций</source>
        <translation>Creative - Shoddy CD-ROMs have hit the share price</translation>
    </message>
    <message>
        <source>Creative - Избыток продукции</source>
        <translation>Creative - Overstocked</translation>
    </message>
    <message>
        <source>Misumi - Смерч, землетресение,уроган - все эти несчастья обрушились на эту компанию</source>
        <translation>Misumi - Tornado, earthquake, hurricane - every disaster hit this company</translation>
    </message>
    <message>
        <source>Misumi - Похоже у этой компании неприятности</source>
        <translation>Misumi - Seems this company&apos;s in trouble</translation>
    </message>
    <message>
        <source>Misumi - Акции дешевеют из-за плохой репутации</source>
        <translation>Misumi - Shares slide on a bad reputation</translation>
    </message>
    <message>
        <source>Misumi - Цены на акции резко упали</source>
        <translation>Misumi - Share prices have plunged</translation>
    </message>
    <message>
        <source>Misumi - Цены на акции снижаются</source>
        <translation>Misumi - Share prices slip</translation>
    </message>
</context>
<context>
    <name>credits</name>
    <message>
        <source>Дельцарь 3.0 — экономическая игра о жизни делового человека.
Игру придумала и сделала команда разработчиков «Дельцаря» в 2026 году.
Вопросы, замечания и пожелания присылайте по адресу deltsar@example.org</source>
        <translation>Dealtsar 3.0 — an economic game about the life of a businessman.
Dreamt up and made by the Dealtsar development team in 2026.
Send questions, remarks and wishes to deltsar@example.org</translation>
    </message>
    <message>
        <source>Все права на программу принадлежат её разработчикам.
Программа распространяется свободно и без каких-либо гарантий.</source>
        <translation>All rights to the program belong to its developers.
The program is distributed freely and without any warranty.</translation>
    </message>
    <message>
        <source>Дельцарь — свободная программа: её можно распространять и изменять
по лицензии GPL-3.0-or-later. Гарантий на неё нет никаких.</source>
        <translation>Dealtsar is free software: you may share and change it
under the GPL-3.0-or-later licence. It comes with no warranty at all.</translation>
    </message>
</context>
<context>
    <name>deal_tables</name>
    <message>
        <source>У вас уже есть один бар</source>
        <translation>You already have a bar</translation>
    </message>
    <message>
        <source>Нужен 1 рабочий</source>
        <translation>You need 1 worker</translation>
    </message>
    <message>
        <source>Купить бар</source>
        <translation>Buy a bar</translation>
    </message>
    <message>
        <source>Продать бар (если есть)</source>
        <translation>Sell the bar (if any)</translation>
    </message>
    <message>
        <source>У вас уже есть забегаловка</source>
        <translation>You already have a diner</translation>
    </message>
    <message>
        <source>Нужно иметь хотя бы 3 рабочих</source>
        <translation>You need at least 3 workers</translation>
    </message>
    <message>
        <source>Купить забегаловку</source>
        <translation>Buy a diner</translation>
    </message>
    <message>
        <source>Продать забегаловку (если есть)</source>
        <translation>Sell the diner (if any)</translation>
    </message>
    <message>
        <source>У вас уже есть дом</source>
        <translation>You already have a house</translation>
    </message>
    <message>
        <source>Нужно 5 рабочих</source>
        <translation>You need 5 workers</translation>
    </message>
    <message>
        <source>Купить дом</source>
        <translation>Buy a house</translation>
    </message>
    <message>
        <source>Продать дом (если есть)</source>
        <translation>Sell the house (if any)</translation>
    </message>
    <message>
        <source>У вас уже есть трёхзвёздночный отель</source>
        <translation>You already have a 3-star hotel</translation>
    </message>
    <message>
        <source>Нужно 10 рабочих</source>
        <translation>You need 10 workers</translation>
    </message>
    <message>
        <source>Купить трехзвёздочный отель</source>
        <translation>Buy a 3-star hotel</translation>
    </message>
    <message>
        <source>Продать трёхзвёздочный отель (если есть)</source>
        <translation>Sell the 3-star hotel (if any)</translation>
    </message>
    <message>
        <source>У вас уже есть четырёхзвёздночный отель</source>
        <translation>You already have a 4-star hotel</translation>
    </message>
    <message>
        <source>Нужно 15 рабочих</source>
        <translation>You need 15 workers</translation>
    </message>
    <message>
        <source>Купить четырёхзвёздочный отель</source>
        <translation>Buy a 4-star hotel</translation>
    </message>
    <message>
        <source>Продать четырёхзвёздочный отель (если есть)</source>
        <translation>Sell the 4-star hotel (if any)</translation>
    </message>
    <message>
        <source>У вас уже есть пятизвёздночный отель</source>
        <translation>You already have a 5-star hotel</translation>
    </message>
    <message>
        <source>Нужно 20 рабочих</source>
        <translation>You need 20 workers</translation>
    </message>
    <message>
        <source>Купить пятизвёздочный отель</source>
        <translation>Buy a 5-star hotel</translation>
    </message>
    <message>
        <source>Продать пятизвёздочный отель (если есть)</source>
        <translation>Sell the 5-star hotel (if any)</translation>
    </message>
    <message>
        <source>У вас уже есть аэропорт</source>
        <translation>You already have an airport</translation>
    </message>
    <message>
        <source>Нужно 30 рабочих</source>
        <translation>You need 30 workers</translation>
    </message>
    <message>
        <source>Купить аэропорт</source>
        <translation>Buy an airport</translation>
    </message>
    <message>
        <source>Продать аэропорт (если есть)</source>
        <translation>Sell the airport (if any)</translation>
    </message>
    <message>
        <source>У вас уже есть фабрика</source>
        <translation>You already have a factory</translation>
    </message>
    <message>
        <source>Нужно 40 рабочих</source>
        <translation>You need 40 workers</translation>
    </message>
    <message>
        <source>Купить фабрику</source>
        <translation>Buy a factory</translation>
    </message>
    <message>
        <source>Продать фабрику (если есть)</source>
        <translation>Sell the factory (if any)</translation>
    </message>
    <message>
        <source>У вас уже есть завод</source>
        <translation>You already have a plant</translation>
    </message>
    <message>
        <source>Нужно 50 рабочих</source>
        <translation>You need 50 workers</translation>
    </message>
    <message>
        <source>Купить завод</source>
        <translation>Buy a plant</translation>
    </message>
    <message>
        <source>Продать завод (если есть)</source>
        <translation>Sell the plant (if any)</translation>
    </message>
    <message>
        <source>Больше одного мотоцикла иметь нельзя</source>
        <translation>One motorbike is the limit</translation>
    </message>
    <message>
        <source>У вас денег просто кучами</source>
        <translation>Money to burn, have you?</translation>
    </message>
    <message>
        <source>Купить мотоцикл</source>
        <translation>Buy a motorbike</translation>
    </message>
    <message>
        <source>Продать мотоцикл (если есть)</source>
        <translation>Sell the motorbike (if any)</translation>
    </message>
    <message>
        <source>Больше одной мошины иметь вредно</source>
        <translation>More than one car is bad for you</translation>
    </message>
    <message>
        <source>Купить машину</source>
        <translation>Buy a car</translation>
    </message>
    <message>
        <source>Продать машину (если есть)</source>
        <translation>Sell the car (if any)</translation>
    </message>
    <message>
        <source>У вас есть квартира</source>
        <translation>You already have a flat</translation>
    </message>
    <message>
        <source>Купить квартиру</source>
        <translation>Buy a flat</translation>
    </message>
    <message>
        <source>Продать квартиру (если есть)</source>
        <translation>Sell the flat (if any)</translation>
    </message>
    <message>
        <source>У вас уже есть вилла</source>
        <translation>You already have a villa</translation>
    </message>
    <message>
        <source>Купить виллу</source>
        <translation>Buy a villa</translation>
    </message>
    <message>
        <source>Продать виллу (если есть)</source>
        <translation>Sell the villa (if any)</translation>
    </message>
    <message>
        <source>У вас есть самолёт</source>
        <translation>You already have a plane</translation>
    </message>
    <message>
        <source>Купить самолёт</source>
        <translation>Buy a plane</translation>
    </message>
    <message>
        <source>Продать самолёт (если есть)</source>
        <translation>Sell the plane (if any)</translation>
    </message>
    <message>
        <source>У вас есть замок</source>
        <translation>You already have a palace</translation>
    </message>
    <message>
        <source>У вас нет денег</source>
        <translation>You have no money</translation>
    </message>
    <message>
        <source>Купить дворец</source>
        <translation>Buy a palace</translation>
    </message>
    <message>
        <source>Продать дворец (если есть)</source>
        <translation>Sell the palace (if any)</translation>
    </message>
    <message>
        <source>Больше одного врача иметь нельзя</source>
        <translation>One doctor is the limit</translation>
    </message>
    <message>
        <source>Нанять врача</source>
        <translation>Hire a doctor</translation>
    </message>
    <message>
        <source>Уволить врача (если есть)</source>
        <translation>Fire the doctor (if any)</translation>
    </message>
    <message>
        <source>У вас уже есть адвокат</source>
        <translation>You already have a lawyer</translation>
    </message>
    <message>
        <source>Нету бабак</source>
        <translation>Skint</translation>
    </message>
    <message>
        <source>Нанять адвоката</source>
        <translation>Hire a lawyer</translation>
    </message>
    <message>
        <source>Уволить адвоката (если есть)</source>
        <translation>Fire the lawyer (if any)</translation>
    </message>
    <message>
        <source>Вам что одной охраны мало?</source>
        <translation>Aren&apos;t your guards enough for you?</translation>
    </message>
    <message>
        <source>Мало денег</source>
        <translation>Not enough money</translation>
    </message>
    <message>
        <source>Нанять охрану</source>
        <translation>Hire guards</translation>
    </message>
    <message>
        <source>Уволить охрану (если есть)</source>
        <translation>Fire the guards (if any)</translation>
    </message>
    <message>
        <source>Нанять рабочего</source>
        <translation>Hire a worker</translation>
    </message>
    <message>
        <source>Уволить рабочего (если есть)</source>
        <translation>Fire a worker (if any)</translation>
    </message>
</context>
<context>
    <name>ended_season</name>
    <message>
        <source>Начало игры</source>
        <translation>Start of the game</translation>
    </message>
</context>
<context>
    <name>endings</name>
    <message>
        <source>Вы умерли собственной смертью</source>
        <translation>You died of natural causes</translation>
    </message>
    <message>
        <source>Смерть</source>
        <translation>Death</translation>
    </message>
    <message>
        <source>В один прекрасный день вас нечайно сбила машина</source>
        <translation>One fine day a car ran you over by accident</translation>
    </message>
    <message>
        <source>Можете похлопать себя по плечу вы прошли игру до конца</source>
        <translation>Give yourself a pat on the back: you&apos;ve beaten the game</translation>
    </message>
    <message>
        <source>Конец</source>
        <translation>The End</translation>
    </message>
    <message>
        <source>Присылайте свои пожелания по E-mail&apos;у %1</source>
        <translation>Send us your wishes by email: %1</translation>
    </message>
    <message>
        <source>Шлите</source>
        <translation>Write to us</translation>
    </message>
</context>
<context>
    <name>exchange_deals</name>
    <message>
        <source>Эта компания банкрот, у неё нельзя покупать акции</source>
        <translation>This company is bankrupt, you can&apos;t buy its shares</translation>
    </message>
    <message>
        <source>Банкрот</source>
        <translation>Bankrupt</translation>
    </message>
    <message>
        <source>У вас 100% акций, больше их быть не может</source>
        <translation>You hold 100% of it; there can be no more</translation>
    </message>
    <message>
        <source>У вас уже есть</source>
        <translation>You hold it all</translation>
    </message>
    <message>
        <source>Нет наличных</source>
        <translation>No cash</translation>
    </message>
    <message>
        <source>Нет денег</source>
        <translation>No money</translation>
    </message>
    <message>
        <source>У вас 0% акций, меньше их быть не может</source>
        <translation>You hold 0% of it; there can be no less</translation>
    </message>
    <message>
        <source>У вас их нет</source>
        <translation>None to sell</translation>
    </message>
</context>
<context>
    <name>exchange_rows</name>
    <message>
        <source>Мечта</source>
        <translation>CocaCola</translation>
    </message>
</context>
<context>
    <name>file_errors</name>
    <message>
        <source>файл не найден</source>
        <translation>file not found</translation>
    </message>
    <message>
        <source>нет такой папки</source>
        <translation>no such folder</translation>
    </message>
    <message>
        <source>нет прав на чтение</source>
        <translation>no permission to read</translation>
    </message>
    <message>
        <source>нет прав на запись</source>
        <translation>no permission to write</translation>
    </message>
    <message>
        <source>диск только для чтения</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>нет места на диске</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>это каталог, а не файл</source>
        <translation>this is a folder, not a file</translation>
    </message>
    <message>
        <source>это папка</source>
        <translation>this is a folder</translation>
    </message>
    <message>
        <source>часть пути — не папка</source>
        <translation>part of the path is not a folder</translation>
    </message>
    <message>
        <source>слишком длинное имя</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>ссылки в пути ведут по кругу</source>
        <translation>the links in the path go round in circles</translation>
    </message>
    <message>
        <source>файл слишком велик</source>
        <translation>the file is too big</translation>
    </message>
    <message>
        <source>файл слишком велик для этого диска</source>
        <translation>the file is too big for this disk</translation>
    </message>
    <message>
        <source>сбой диска</source>
        <translation>disk failure</translation>
    </message>
    <message>
        <source>недопустимое имя</source>
        <translation>invalid name</translation>
    </message>
    <message>
        <source>файл занят</source>
        <translation>the file is in use</translation>
    </message>
    <message>
        <source>файл временно занят</source>
        <translation>the file is busy for the moment</translation>
    </message>
    <message>
        <source>прервано системой</source>
        <translation>interrupted by the system</translation>
    </message>
    <message>
        <source>игра открыла слишком много файлов</source>
        <translation>the game has too many files open</translation>
    </message>
    <message>
        <source>в системе открыто слишком много файлов</source>
        <translation>the system has too many files open</translation>
    </message>
    <message>
        <source>не хватает памяти</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>файл нельзя перенести на другой диск</source>
        <translation>the file cannot be moved to another disk</translation>
    </message>
    <message>
        <source>слишком много ссылок на файл</source>
        <translation>too many links to the file</translation>
    </message>
    <message>
        <source>файл уже есть</source>
        <translation>the file already exists</translation>
    </message>
    <message>
        <source>папка не пуста</source>
        <translation>the folder is not empty</translation>
    </message>
    <message>
        <source>устройство не найдено</source>
        <translation>device not found</translation>
    </message>
    <message>
        <source>в устройстве нет диска</source>
        <translation>no disk in the drive</translation>
    </message>
    <message>
        <source>диск этого не умеет</source>
        <translation>the disk cannot do that</translation>
    </message>
    <message>
        <source>сетевой диск потерял файл</source>
        <translation>the network drive lost the file</translation>
    </message>
    <message>
        <source>диск не ответил вовремя</source>
        <translation>the disk did not answer in time</translation>
    </message>
    <message>
        <source>сетевой диск не подключён</source>
        <translation>the network drive is not connected</translation>
    </message>
    <message>
        <source>сеть недоступна</source>
        <translation>the network is down</translation>
    </message>
    <message>
        <source>папка не найдена</source>
        <translation>folder not found</translation>
    </message>
    <message>
        <source>это не папка</source>
        <translation>this is not a folder</translation>
    </message>
    <message>
        <source>системная ошибка %1</source>
        <translation>system error %1</translation>
    </message>
</context>
<context>
    <name>game_files</name>
    <message>
        <source>игра слишком велика для файла записи</source>
        <translation>the game is too big for a save file</translation>
    </message>
    <message>
        <source>Не удалось загрузить игру из файла %1 (%2)</source>
        <translation>Could not load the game from the file %1 (%2)</translation>
    </message>
    <message>
        <source>Ошибка загрузки</source>
        <translation>Load error</translation>
    </message>
</context>
<context>
    <name>game_over</name>
    <message>
        <source>О программе</source>
        <translation>Game over</translation>
    </message>
    <message>
        <source>Начать сначала</source>
        <translation>Start over</translation>
    </message>
    <message>
        <source>Выход из игры</source>
        <translation>Quit the game</translation>
    </message>
    <message>
        <source>Итоги игры</source>
        <translation>Game summary</translation>
    </message>
</context>
<context>
    <name>grafiki</name>
    <message>
        <source>Наличные за сезон</source>
        <translation>Cash over the season</translation>
    </message>
    <message>
        <source>Вклад в банке</source>
        <translation>Bank deposit</translation>
    </message>
    <message>
        <source>Кредит</source>
        <translation>Loan</translation>
    </message>
    <message>
        <source>Стрелки влево и вправо — сезоны, вверх и вниз — линии, пробел включает и выключает линию</source>
        <translation>Left and right arrows: seasons; up and down: lines; the space bar turns a line on and off</translation>
    </message>
    <message>
        <source>Графики</source>
        <translation>Charts</translation>
    </message>
    <message>
        <source>Деньги</source>
        <translation>Money</translation>
    </message>
    <message>
        <source>Биржа</source>
        <translation>Exchange</translation>
    </message>
    <message>
        <source>Итоги сезона</source>
        <translation>Season results</translation>
    </message>
    <message>
        <source>только мои акции</source>
        <translation>Only my shares</translation>
    </message>
    <message>
        <source>График денег по сезонам</source>
        <translation>Money chart by season</translation>
    </message>
    <message>
        <source>График стоимости компаний по сезонам</source>
        <translation>Company values chart by season</translation>
    </message>
    <message>
        <source>Сохранить таблицу…</source>
        <translation>Save as table…</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Подсказка</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Наличные, вклад, кредит и состояние по сезонам</source>
        <translation>Cash, deposit, loan and fortune by season</translation>
    </message>
    <message>
        <source>Стоимость десяти компаний по сезонам</source>
        <translation>What the ten companies were worth, season by season</translation>
    </message>
    <message>
        <source>Откуда пришли и куда ушли деньги за сезон</source>
        <translation>Where the season&apos;s money came from and where it went</translation>
    </message>
    <message>
        <source>Показать только компании, в которых у вас есть доля</source>
        <translation>Show only the companies you hold a stake in</translation>
    </message>
    <message>
        <source>Итоги предыдущего сезона (PgUp)</source>
        <translation>The previous season&apos;s results (PgUp)</translation>
    </message>
    <message>
        <source>Итоги следующего сезона (PgDown)</source>
        <translation>The next season&apos;s results (PgDown)</translation>
    </message>
    <message>
        <source>Сохранить все сезоны таблицей для электронных таблиц</source>
        <translation>Save every season as a table a spreadsheet opens</translation>
    </message>
    <message>
        <source>Закрыть графики</source>
        <translation>Close the charts</translation>
    </message>
    <message>
        <source>◀ Предыдущий сезон</source>
        <translation>◀ Previous season</translation>
    </message>
    <message>
        <source>Следующий сезон ▶</source>
        <translation>Next season ▶</translation>
    </message>
    <message>
        <source>Ни один сезон ещё не закончился: итогов пока нет</source>
        <translation>No season has ended yet, so there are no results</translation>
    </message>
    <message>
        <source>Итоги сезона: %1</source>
        <translation>Season results: %1</translation>
    </message>
    <message>
        <source>Сохранить таблицу</source>
        <translation>Save table</translation>
    </message>
    <message>
        <source>Таблица сохранена, но диск не подтвердил запись (%1)</source>
        <translation>The table was saved, but the disk did not confirm the write (%1)</translation>
    </message>
    <message>
        <source>Запись не подтверждена</source>
        <translation>Save not confirmed</translation>
    </message>
    <message>
        <source>Таблица не сохранилась: %1</source>
        <translation>The table was not saved: %1</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>hall_of_fame_file</name>
    <message>
        <source>старый файл не удалось убрать</source>
        <translation>the old file could not be moved aside</translation>
    </message>
    <message>
        <source>зал славы занят другой игрой</source>
        <translation>the Hall of Fame is in use by another game</translation>
    </message>
</context>
<context>
    <name>help2</name>
    <message>
        <source>Выход</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>HELP2</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>help_text</name>
    <message>
        <source>Цель игры — собрать 10.000.000 у.е. и достичь высшего положения в обществе — звания ДЕЛЬЦАРЬ. Для этого обзаведитесь имуществом (мотоциклом, машиной, квартирой и так далее), а затем с помощью адвоката раз в 4 года поднимайтесь по служебной лестнице. Деньги зарабатываются торговлей акциями, покупкой бара или забегаловки, а если повезёт — выигрышем в казино. Если у вас появятся вопросы, пишите нам: %1</source>
        <translation>The aim of the game is to make $10,000,000 and reach the very top of society: the title of DEALTSAR. To get there, acquire some property (a motorbike, a car, a flat and so on), then, with the help of a lawyer, climb the career ladder once every 4 years. Money is made by trading shares, by buying a bar or a diner and, if luck smiles on you, by winning at the casino. If you have any questions, write to us: %1</translation>
    </message>
    <message>
        <source>А теперь подробнее.</source>
        <translation>And now in more detail.</translation>
    </message>
    <message>
        <source>КАК ЗАРАБОТАТЬ 10.000.000 $.</source>
        <translation>HOW TO MAKE $10,000,000.</translation>
    </message>
    <message>
        <source>Для зданий (бар, забегаловка, дом, отели на три, четыре и пять звёзд, аэропорт, фабрика и завод) нужны рабочие и деньги. Рабочие нужны только для постройки: когда здание куплено, их можно продать, чтобы сократить расходы. Но помните, что здания окупаются только примерно за 10 лет. Выгоднее всего акции: покупайте их помногу, но не всех компаний подряд, ведь не все компании продержатся. Ссуду в банке берите только тогда, когда без неё не обойтись.</source>
        <translation>Buildings (a bar, a diner, a house, three-, four- and five-star hotels, an airport, a factory and a plant) take workers and money. Workers are needed only to put a building up: once it is bought, you may fire them to cut your costs. But remember that a building pays for itself only in about 10 years. Shares pay best: buy them by the heap, but not of every company in sight, for not every company will last. Take a bank loan only when there is no way round it.</translation>
    </message>
    <message>
        <source>Расходы и доходы осуществляются по следующим правилам.</source>
        <translation>Costs and income follow these rules.</translation>
    </message>
    <message>
        <source>Расходы. Рабочие, врач, адвокат и охрана получают зарплату — 10% от своей цены. Кроме того, в расходы за квартал входит содержание мотоцикла, машины и квартиры — 10% от их цены, виллы — 5%, самолёта и дворца — 2%.</source>
        <translation>Costs. Workers, the doctor, the lawyer and the guards draw a wage of 10% of their price. On top of that, each season&apos;s costs include the upkeep of the motorbike, the car and the flat at 10% of their price, of the villa at 5%, and of the plane and the palace at 2%.</translation>
    </message>
    <message>
        <source>Доходы. Каждое здание за квартал обходится в 6% от своей цены, а приносит 8%.</source>
        <translation>Income. Every building costs 6% of its price a season to run and brings in 8%.</translation>
    </message>
    <message>
        <source>КАК СТАТЬ ДЕЛЬЦАРЁМ.</source>
        <translation>HOW TO BECOME A DEALTSAR.</translation>
    </message>
    <message>
        <source>Сначала наймите адвоката: у вас появится кнопка «Подняться по служебной лестнице». Избирательная комиссия собирается раз в 4 года. Ступени лестницы: «Обычный человек», «Барыга», «Валютчик», «Перекупщик», «Предприниматель», и на самом верху — ДЕЛЬЦАРЬ.</source>
        <translation>First hire a lawyer: a “Climb the career ladder” button will appear. The election committee sits once every 4 years. The rungs of the ladder: “Ordinary person”, “Wheeler-dealer”, “Money changer”, “Middleman”, “Entrepreneur” and, at the very top, DEALTSAR.</translation>
    </message>
    <message>
        <source>Обсудим ещё несколько немаловажных проблем.</source>
        <translation>A few more matters of no small importance.</translation>
    </message>
    <message>
        <source>Здоровье.</source>
        <translation>Health.</translation>
    </message>
    <message>
        <source>Когда вы наймёте врача, появятся три новые кнопки: «Уровень здоровья», «Консультация у врача» и «Срочная госпитализация 100.000$». Первая показывает уровень здоровья. При уровне от -5 до -1 жизнь становится короче, а при -5 смерть может прийти в любую минуту. Врач восстанавливает здоровье, хотя и не очень действенно. Здоровье портится оттого, что вас бьют и грабят на улице; от этого защищает охрана. Вторая кнопка скажет, сколько лет вы ещё проживёте. Третья за 100.000 у.е. поднимает здоровье на 2 пункта; злоупотреблять ею не стоит.</source>
        <translation>Once you hire a doctor, two new buttons appear: “See the doctor” and “Emergency care $100,000”. The first tells you your level of health and how many more years you have to live. At a level from -5 to -1 your life gets shorter, and at -5 death may come at any minute. The doctor restores your health, if not very effectively. Your health suffers when you are beaten up and robbed in the street; the guards protect you from that. The second raises your health by 2 points for that price; better not make a habit of it.</translation>
    </message>
    <message>
        <source>Казино.</source>
        <translation>Casino.</translation>
    </message>
    <message>
        <source>В казино играют не на деньги, а на фишки. Игр две. Рулетка: отметьте знаком «+» от 1 до 6 клеток — чем меньше отметок, тем меньше шанс, но тем больше фишек при выигрыше, — и нажмите кнопку в середине барабана; каждая ставка стоит 10 фишек. Лохотрон: дёрните его ручку; выигрышные комбинации показаны под ним; один ход стоит 5 фишек. Чтобы вернуться к настоящему бизнесу, нажмите кнопку «Обменять фишки и выйти».</source>
        <translation>At the casino you play not for money but for chips. There are two games. Roulette: mark from 1 to 6 squares with a “+” (the fewer the marks, the smaller the chance, but the more chips when you win) and press the button in the middle of the wheel; each bet costs 10 chips. The sucker machine: pull its lever; the winning combinations are shown under it; each go costs 5 chips. To get back to real business, press the “Cash in chips and leave” button.</translation>
    </message>
    <message>
        <source>Желаем вам удачи и больших успехов в делах!</source>
        <translation>We wish you luck and every success in business!</translation>
    </message>
    <message>
        <source>Все вопросы и пожелания присылайте нам по адресу %1</source>
        <translation>Send all your questions and wishes to us at %1</translation>
    </message>
    <message>
        <source>ГРАФИКИ. Кнопка «Графики» на главном экране (или щелчок по маленькому графику рядом с ней) показывает ваши деньги и стоимость компаний по сезонам, а также итоги каждого сезона: откуда пришли и куда ушли наличные. Каждая цифра названа сезоном, в конце которого она была. Рядом с записью игры хранится её история, поэтому после загрузки графики продолжаются с первого сезона игры; заново они начинаются только с новой игрой.</source>
        <translation>CHARTS. The “Charts” button on the main screen (or a click on the small chart beside it) shows your money and the companies&apos; values season by season, as well as each season&apos;s results: where the cash came from and where it went. Each figure is named by the season at whose end it stood. A saved game keeps its history beside it, so after a load the charts go on from the game&apos;s first season; only a new game starts them afresh.</translation>
    </message>
    <message>
        <source>АВТОСОХРАНЕНИЕ. В конце каждого сезона и при выходе игра сама записывается в папку autosave (обычно ~/.local/share/deltsar/autosave), у каждой игры своя папка: хранятся 20 последних сезонов этой игры и последнее автосохранение каждой из 10 прежних. Чтобы вернуться на сезон назад, нажмите «Load» и загрузите более раннее автосохранение. Перед «NEW» и перед загрузкой другой игры текущая игра тоже записывается в автосохранения, так что к ней всегда можно вернуться. После «Save» и «Load» строка подсказки говорит, какой файл записан или загружен, а окно загрузки показывает рядом со списками, что за игра в выбранном файле.</source>
        <translation>AUTOSAVE. At the end of every season and when you leave, the game saves itself into the folder autosave (usually ~/.local/share/deltsar/autosave), a folder for each game: it keeps the last 20 seasons of that game and the last autosave of each of the 10 games before it. To go back a season, press “Load” and load an earlier autosave. Before “NEW” and before another game is loaded, the game you are playing is autosaved too, so you can always go back to it. After “Save” and “Load” the hint line says which file was written or loaded, and the load window shows, beside its lists, the game in the chosen file.</translation>
    </message>
    <message>
        <source>ПРОДОЛЖИТЬ ИГРУ. Команда «deltsar --continue» или пункт «Продолжить последнюю игру» в меню рабочего стола загружает самое новое автосохранение и продолжает последнюю игру.</source>
        <translation>CONTINUING. The command “deltsar --continue”, or “Continue the last game” in the desktop&apos;s menu, loads the newest autosave and goes on with the last game.</translation>
    </message>
    <message>
        <source>ЗАПИСЬ ИЗ ФАЙЛОВОГО МЕНЕДЖЕРА. Файл записанной игры (.dlr) открывается двойным щелчком в файловом менеджере или командой «deltsar ФАЙЛ.dlr»: игра начинается сразу с этой записи, без вопросов об имени, возрасте и сложности.</source>
        <translation>A SAVE FROM THE FILE MANAGER. A saved game (a .dlr file) opens with a double click in the file manager or with the command “deltsar FILE.dlr”: the game starts from that save at once, without asking for the name, age and difficulty.</translation>
    </message>
    <message>
        <source>ИТОГИ ИГРЫ. Когда игра кончается, кнопка «Итоги игры» показывает, сколько сезонов вы прожили, чем кончилась игра, состояние и чистый капитал в конце, наибольшее состояние, лучший и худший сезоны по изменению чистого капитала (деньги, положенные на вклад или вложенные в имущество и акции, не потеря), что принесли недвижимость, дивиденды, биржа, казино и проценты по вкладу и во что обошёлся рост кредита.</source>
        <translation>THE SUMMARY. When a game ends, the “Game summary” button shows how many seasons you lived, how the game ended, the fortune and the net worth at the end, the highest fortune, the best and the worst season by the change of the net worth (money put into the deposit, property or stakes is no loss), what real estate, dividends, the exchange, the casino and the deposit&apos;s interest brought and what the loan&apos;s growth cost.</translation>
    </message>
    <message>
        <source>ЗАЛ СЛАВЫ. Игра, кончившаяся смертью, банкротством или победой, сразу входит в зал славы, а оставленная «Выходом» — только по кнопке «Внести в зал славы» в итогах. Для каждой сложности хранятся 10 лучших игр: сначала победы, затем по состоянию. У каждой игры одна запись: игра, загруженная из своего автосохранения и кончившаяся снова, заменяет свою прежнюю запись. Игра под чит-кодом отмечена словом «чит-код». Зал славы открывается и из итогов, и с экрана «About».</source>
        <translation>THE HALL OF FAME. A game ended by death, bankruptcy or a win enters the hall of fame at once; one left by “Quit” only by “Enter in the Hall” in its summary. Each difficulty keeps its 10 best games: the wins first, then by fortune. Each game has one entry: a game loaded from its own autosave and ended again replaces its earlier entry. A game played under a cheat name is marked “cheat code”. The hall opens from the summary and from the “About” screen.</translation>
    </message>
    <message>
        <source>ТАБЛИЦА. Кнопка «Сохранить таблицу…» на экране графиков записывает всю историю игры в файл .csv, который открывает любая программа электронных таблиц: по строке на каждый сезон, с деньгами в его конце, всеми строками его итогов и стоимостью компаний.</source>
        <translation>THE TABLE. The “Save as table…” button on the charts screen writes the game&apos;s whole history into a .csv file that any spreadsheet opens: a row for each season, with the money at its end, every line of its results and the companies&apos; values.</translation>
    </message>
    <message>
        <source>КЛАВИШИ. На главном экране, где бы ни был фокус: Ctrl+Enter — «Конец сезона», F1 — помощь, F2 — «Куп./Прод.», F3 — «Биржа», F4 — «Банк», F5 — «Графики», Ctrl+S — «Save», Ctrl+O — «Load». Tab переходит от кнопки к кнопке, Enter и пробел нажимают выбранную, Escape закрывает экран. Щелчок правой кнопкой по главному экрану и «Все экраны в одном окне» открывают экраны вкладками рядом с главным, в одном окне; снятая отметка возвращает им отдельные окна.</source>
        <translation>KEYS. On the main screen, wherever the focus is: Ctrl+Enter is “End of season”, F1 the help, F2 “Buy/Sell”, F3 “Exchange”, F4 “Bank”, F5 “Charts”, Ctrl+S “Save”, Ctrl+O “Load”. Tab moves from button to button, Enter and Space press the chosen one, Escape closes a screen. A right click on the main screen and “All screens in one window” open the screens as tabs beside the main screen, in one window; clearing the mark gives them windows of their own again.</translation>
    </message>
</context>
<context>
    <name>history_csv</name>
    <message>
        <source>Сезон</source>
        <translation>Season</translation>
    </message>
</context>
<context>
    <name>history_fields</name>
    <message>
        <source>Стоимость %1</source>
        <translation>%1 value</translation>
    </message>
    <message>
        <source>% %1</source>
        <translation>%1 stake %</translation>
    </message>
    <message>
        <source>Год</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Номер сезона</source>
        <translation>Season number</translation>
    </message>
    <message>
        <source>Наличные</source>
        <translation>Cash</translation>
    </message>
    <message>
        <source>В банке</source>
        <translation>In the bank</translation>
    </message>
    <message>
        <source>Кредит</source>
        <translation>Loan</translation>
    </message>
    <message>
        <source>Недвижимость</source>
        <translation>Real estate</translation>
    </message>
    <message>
        <source>Состояние</source>
        <translation>Fortune</translation>
    </message>
    <message>
        <source>Акции</source>
        <translation>Shares</translation>
    </message>
    <message>
        <source>Чистый капитал</source>
        <translation>Net worth</translation>
    </message>
    <message>
        <source>Доход в сезон</source>
        <translation>Season income</translation>
    </message>
    <message>
        <source>Расход в сезон</source>
        <translation>Season costs</translation>
    </message>
    <message>
        <source>Дивиденды</source>
        <translation>Dividends</translation>
    </message>
</context>
<context>
    <name>hospital</name>
    <message>
        <source>Ваш уровень здоровья увеличился на 2 пункта</source>
        <translation>Your health went up by 2 points</translation>
    </message>
    <message>
        <source>Здоровье</source>
        <translation>Health</translation>
    </message>
    <message>
        <source>Вам же сказано &apos;Экстренная госпитализация&apos;, а у вас здоровья по максимому</source>
        <translation>It said “Emergency care”, and your health is already at its best</translation>
    </message>
    <message>
        <source>Читать надо</source>
        <translation>Learn to read</translation>
    </message>
    <message>
        <source>Вы только навредили себе</source>
        <translation>You&apos;ve only hurt yourself</translation>
    </message>
</context>
<context>
    <name>items</name>
    <message>
        <source>Бар</source>
        <translation>Bar</translation>
    </message>
    <message>
        <source>Забегаловка</source>
        <translation>Diner</translation>
    </message>
    <message>
        <source>Дом</source>
        <translation>House</translation>
    </message>
    <message>
        <source>Отель***</source>
        <translation>Hotel***</translation>
    </message>
    <message>
        <source>Отель****</source>
        <translation>Hotel****</translation>
    </message>
    <message>
        <source>Отель*****</source>
        <translation>Hotel*****</translation>
    </message>
    <message>
        <source>Аэропорт</source>
        <translation>Airport</translation>
    </message>
    <message>
        <source>Фабрика</source>
        <translation>Factory</translation>
    </message>
    <message>
        <source>Завод</source>
        <translation>Plant</translation>
    </message>
    <message>
        <source>Мотоцикл</source>
        <translation>Motorbike</translation>
    </message>
    <message>
        <source>Машина</source>
        <translation>Car</translation>
    </message>
    <message>
        <source>Квартира</source>
        <translation>Flat</translation>
    </message>
    <message>
        <source>Вилла</source>
        <translation>Villa</translation>
    </message>
    <message>
        <source>Самолёт</source>
        <translation>Plane</translation>
    </message>
    <message>
        <source>Дворец</source>
        <translation>Palace</translation>
    </message>
    <message>
        <source>Врач</source>
        <translation>Doctor</translation>
    </message>
    <message>
        <source>Адвокат</source>
        <translation>Lawyer</translation>
    </message>
    <message>
        <source>Охрана</source>
        <translation>Guards</translation>
    </message>
</context>
<context>
    <name>itogiigri</name>
    <message>
        <source>Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Сложность</source>
        <translation>Difficulty</translation>
    </message>
    <message>
        <source>Прожито сезонов</source>
        <translation>Seasons lived</translation>
    </message>
    <message>
        <source>Возраст</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>Чем кончилась игра</source>
        <translation>How the game ended</translation>
    </message>
    <message>
        <source>Положение в обществе</source>
        <translation>Social standing</translation>
    </message>
    <message>
        <source>Состояние в конце</source>
        <translation>Fortune at the end</translation>
    </message>
    <message>
        <source>Чистый капитал</source>
        <translation>Net worth</translation>
    </message>
    <message>
        <source>Наибольшее состояние</source>
        <translation>Peak fortune</translation>
    </message>
    <message>
        <source>Лучший сезон</source>
        <translation>Best season</translation>
    </message>
    <message>
        <source>Худший сезон</source>
        <translation>Worst season</translation>
    </message>
    <message>
        <source>Принесла недвижимость</source>
        <translation>Made on real estate</translation>
    </message>
    <message>
        <source>Принесли дивиденды</source>
        <translation>Made on dividends</translation>
    </message>
    <message>
        <source>Принесла биржа</source>
        <translation>Made on the exchange</translation>
    </message>
    <message>
        <source>Принесло казино</source>
        <translation>Made at the casino</translation>
    </message>
    <message>
        <source>ни один сезон не кончился</source>
        <translation>not a single season ended</translation>
    </message>
    <message>
        <source>Игра оставлена по «Выходу»: в зал славы она войдёт, только если вы её внесёте.</source>
        <translation>You quit this game: it goes into the Hall of Fame only if you enter it there.</translation>
    </message>
    <message>
        <source>В зал славы игра не вошла: десять лучших игр этой сложности богаче.</source>
        <translation>The game didn&apos;t make the Hall of Fame: the top ten at this difficulty are richer.</translation>
    </message>
    <message>
        <source>Игра вошла в зал славы: %1-е место. Записать зал не удалось: %2.</source>
        <translation>The game made the Hall of Fame at No. %1, but the Hall of Fame could not be saved: %2.</translation>
    </message>
    <message>
        <source>Игра вошла в зал славы: %1-е место.</source>
        <translation>The game made the Hall of Fame at No. %1.</translation>
    </message>
    <message>
        <source>Итоги игры</source>
        <translation>Game summary</translation>
    </message>
    <message>
        <source>Внести в зал славы</source>
        <translation>Enter in the Hall</translation>
    </message>
    <message>
        <source>Графики</source>
        <translation>Charts</translation>
    </message>
    <message>
        <source>Зал славы</source>
        <translation>Hall of Fame</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Принесли проценты</source>
        <translation>Made on interest</translation>
    </message>
    <message>
        <source>Стоил рост кредита</source>
        <translation>Lost to the loan&apos;s growth</translation>
    </message>
    <message>
        <source>Игру не удалось внести в зал славы: %1.</source>
        <translation>The game could not be entered in the Hall of Fame: %1.</translation>
    </message>
</context>
<context>
    <name>kapitor</name>
    <message>
        <source>Ваше имя</source>
        <translation>Your name</translation>
    </message>
    <message>
        <source>Возраст</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>Сложность</source>
        <translation>Difficulty</translation>
    </message>
    <message>
        <source>Наличные</source>
        <translation>Cash</translation>
    </message>
    <message>
        <source>Недвижимость</source>
        <translation>Real estate</translation>
    </message>
    <message>
        <source>В банке</source>
        <translation>In the bank</translation>
    </message>
    <message>
        <source>Проценты 5%г</source>
        <translation>Interest 5%/yr</translation>
    </message>
    <message>
        <source>Кредит 5%с</source>
        <translation>Loan 5%/season</translation>
    </message>
    <message>
        <source>Доход в сезон</source>
        <translation>Income/season</translation>
    </message>
    <message>
        <source>Расход в сезон</source>
        <translation>Costs/season</translation>
    </message>
    <message>
        <source>Рабочих</source>
        <translation>Workers</translation>
    </message>
    <message>
        <source>Состояние</source>
        <translation>Fortune</translation>
    </message>
    <message>
        <source>Сезон</source>
        <translation>Season</translation>
    </message>
    <message>
        <source>Подняться по служебной лестнице</source>
        <translation>Climb the career ladder</translation>
    </message>
    <message>
        <source>Консультация у врача</source>
        <translation>See the doctor</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Конец сезона</source>
        <translation>End of season</translation>
    </message>
    <message>
        <source>Куп./Прод.</source>
        <translation>Buy/Sell</translation>
    </message>
    <message>
        <source>Биржа</source>
        <translation>Exchange</translation>
    </message>
    <message>
        <source>Банк</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Казино</source>
        <translation>Casino</translation>
    </message>
    <message>
        <source>Положение в обществе</source>
        <translation>Social standing</translation>
    </message>
    <message>
        <source>Норма кредита</source>
        <translation>Credit limit</translation>
    </message>
    <message>
        <source>Завершить текущий сезон (турн)</source>
        <translation>End the current season and your turn</translation>
    </message>
    <message>
        <source>Тут можно купить всё что нужно дельцарю</source>
        <translation>Everything a dealtsar could ever need, for sale</translation>
    </message>
    <message>
        <source>Здесь вы будете куплять/продовать акции различных компаний</source>
        <translation>Where you&apos;ll be buying and selling shares in all sorts of companies</translation>
    </message>
    <message>
        <source>Здесь вы можете взять ссуду или сдать деньги под проценеты</source>
        <translation>Borrow money here, or park yours and earn interest</translation>
    </message>
    <message>
        <source>Заведение для богатых</source>
        <translation>An establishment for the well-off</translation>
    </message>
    <message>
        <source>Ваше текущее положение в обществе</source>
        <translation>Where you stand in society right now</translation>
    </message>
    <message>
        <source>Здесь показано сколько денег может дать вам банк</source>
        <translation>How much money the bank is willing to lend you</translation>
    </message>
    <message>
        <source>Начать новую игру</source>
        <translation>Start a new game</translation>
    </message>
    <message>
        <source>Выйти из игры</source>
        <translation>Quit the game</translation>
    </message>
    <message>
        <source>Сохранить игру</source>
        <translation>Save the game</translation>
    </message>
    <message>
        <source>Загрузить игру</source>
        <translation>Load a game</translation>
    </message>
    <message>
        <source>Просмотреть текущий уровень здоровья</source>
        <translation>Check your current level of health</translation>
    </message>
    <message>
        <source>Экстренная госпитализация</source>
        <translation>Emergency care in hospital</translation>
    </message>
    <message>
        <source>Ваш возраст</source>
        <translation>Your age</translation>
    </message>
    <message>
        <source>Ваша наличность (&apos;живые деньги&apos;)</source>
        <translation>Your money in hand (“cold hard cash”)</translation>
    </message>
    <message>
        <source>Стоимость всей вашей недвижимости</source>
        <translation>What all your real estate is worth</translation>
    </message>
    <message>
        <source>Столько денег лежит в банке</source>
        <translation>This much money sits in the bank</translation>
    </message>
    <message>
        <source>5 процентов от всей суммы в банке вы получаете в год</source>
        <translation>You earn 5 percent a year on all your money in the bank</translation>
    </message>
    <message>
        <source>5 процентов от всей ссуды вы выплачиваете в сезон</source>
        <translation>You pay 5 percent of the whole loan every season</translation>
    </message>
    <message>
        <source>Количество рабочих</source>
        <translation>Number of workers</translation>
    </message>
    <message>
        <source>Ваш баланс</source>
        <translation>Your fortune</translation>
    </message>
    <message>
        <source>Текущее время года и сезон </source>
        <translation>The current season and year</translation>
    </message>
    <message>
        <source>Ваше состояние за последние сезоны; щёлкните, чтобы открыть графики</source>
        <translation>Your fortune over the last seasons; click to open the charts</translation>
    </message>
    <message>
        <source>Графики денег и биржи по сезонам и итоги каждого сезона</source>
        <translation>Charts of your money and the market by season, and each season&apos;s results</translation>
    </message>
    <message>
        <source>Дельцарь 3.0</source>
        <translation>Dealtsar 3.0</translation>
    </message>
    <message>
        <source>Подсказка</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Информация</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Начата новая игра; прежняя игра сохранена автоматически в папку autosave</source>
        <translation>A new game has begun; the previous game was autosaved in the folder autosave</translation>
    </message>
    <message>
        <source>Экстренная госпитализация %1</source>
        <translation>Emergency care %1</translation>
    </message>
</context>
<context>
    <name>kapitor_band</name>
    <message>
        <source>Состояние за последние сезоны</source>
        <translation>Fortune over the last seasons</translation>
    </message>
    <message>
        <source>Графики</source>
        <translation>Charts</translation>
    </message>
    <message numerus="yes">
        <source>Состояние за последние %n сезонов</source>
        <translation>
            <numerusform>Fortune over the last %n season</numerusform>
            <numerusform>Fortune over the last %n seasons</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kaploadgame</name>
    <message>
        <source>Загружена игра из файла %1; прежняя игра сохранена автоматически в папку autosave</source>
        <translation>Loaded the game from the file %1; the previous game was autosaved in the folder autosave</translation>
    </message>
    <message>
        <source>Загружена игра из файла %1</source>
        <translation>Loaded the game from the file %1</translation>
    </message>
</context>
<context>
    <name>kapsavegame</name>
    <message>
        <source>Не удалось сохранить игру в файл %1 (%2)</source>
        <translation>Could not save the game to the file %1 (%2)</translation>
    </message>
    <message>
        <source>Ошибка записи</source>
        <translation>Write error</translation>
    </message>
    <message>
        <source>Игра сохранена в файл %1, но диск не подтвердил запись (%2)</source>
        <translation>The game was saved to the file %1, but the disk did not confirm it (%2)</translation>
    </message>
    <message>
        <source>Запись не подтверждена</source>
        <translation>Save not confirmed</translation>
    </message>
    <message>
        <source>Игра сохранена в файл %1</source>
        <translation>Game saved to the file %1</translation>
    </message>
</context>
<context>
    <name>kazino</name>
    <message>
        <source>Казино</source>
        <translation>Casino</translation>
    </message>
    <message>
        <source>Денег:  </source>
        <translation>Cash:  </translation>
    </message>
    <message>
        <source>Денег</source>
        <translation>Cash</translation>
    </message>
    <message>
        <source>Обменять деньги на фишки:</source>
        <translation>Trade your cash for chips:</translation>
    </message>
    <message>
        <source>Всего:      Сумма:</source>
        <translation>Sets:         Chips:</translation>
    </message>
    <message>
        <source>Купить</source>
        <translation>Buy</translation>
    </message>
    <message>
        <source>Всего фишек</source>
        <translation>Chips in all</translation>
    </message>
    <message>
        <source>Обменять фишки и уйти</source>
        <translation>Cash in chips and leave</translation>
    </message>
    <message>
        <source>Строка внизу</source>
        <translation>Hint line</translation>
    </message>
    <message>
        <source>Денег:</source>
        <translation>Cash:</translation>
    </message>
    <message numerus="yes">
        <source>Купить %n фишек за %1</source>
        <translation>
            <numerusform>Buy %n chip for %1</numerusform>
            <numerusform>Buy %n chips for %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Куплено наборов по %n фишек</source>
        <translation>
            <numerusform>Sets of %n chip bought</numerusform>
            <numerusform>Sets of %n chips bought</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Фишек в наборах по %n фишек</source>
        <translation>
            <numerusform>Chips in sets of %n</numerusform>
            <numerusform>Chips in sets of %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ladder</name>
    <message>
        <source>Обычный человек</source>
        <translation>Ordinary person</translation>
    </message>
    <message>
        <source>Барыга</source>
        <translation>Wheeler-dealer</translation>
    </message>
    <message>
        <source>Теперь вы барыга</source>
        <translation>You&apos;re a wheeler-dealer now</translation>
    </message>
    <message>
        <source>Валютчик</source>
        <translation>Money changer</translation>
    </message>
    <message>
        <source>Теперь вы валютчик</source>
        <translation>You&apos;re a money changer now</translation>
    </message>
    <message>
        <source>Перекупщик</source>
        <translation>Middleman</translation>
    </message>
    <message>
        <source>Теперь вы перекупщик</source>
        <translation>You&apos;re a middleman now</translation>
    </message>
    <message>
        <source>Предприниматель</source>
        <translation>Entrepreneur</translation>
    </message>
    <message>
        <source>Теперь вы предприниматель</source>
        <translation>You&apos;re an entrepreneur now</translation>
    </message>
    <message>
        <source>Дельцарь</source>
        <translation>Dealtsar</translation>
    </message>
    <message>
        <source>Теперь вы ДЕЛЬЦАРЬ</source>
        <translation>You&apos;re a DEALTSAR now</translation>
    </message>
</context>
<context>
    <name>lifespan</name>
    <message>
        <source>Либо у вас нет денег на вроча либо вы жмот, но в итоге вы умерли</source>
        <translation>Either you couldn&apos;t afford a doctor or you were too stingy; either way, you died</translation>
    </message>
    <message>
        <source>Смерть</source>
        <translation>Death</translation>
    </message>
</context>
<context>
    <name>lohotron</name>
    <message>
        <source>JACKPOT 50 фишек</source>
        <translation>JACKPOT 50 chips</translation>
    </message>
    <message>
        <source>35 фишек</source>
        <translation>35 chips</translation>
    </message>
    <message>
        <source>20 фишек</source>
        <translation>20 chips</translation>
    </message>
    <message>
        <source>55 фишек</source>
        <translation>55 chips</translation>
    </message>
    <message>
        <source>Дёрнуть рычаг лохотрона</source>
        <translation>Pull the sucker machine&apos;s lever</translation>
    </message>
    <message>
        <source>Лохотрон стоимость - 5 фишек</source>
        <translation>Sucker machine: 5 chips a go</translation>
    </message>
    <message>
        <source>!!!Вы выиграли!!!:-)</source>
        <translation>!!!You won!!!:-)</translation>
    </message>
    <message>
        <source>Поздравляю, вы выиграли :-|</source>
        <translation>Congratulations, you won :-|</translation>
    </message>
    <message>
        <source>Выигриш :-(</source>
        <translation>A win :-(</translation>
    </message>
    <message>
        <source>JACKPOT :-) :-| :-(</source>
        <translation>JACKPOT :-) :-| :-(</translation>
    </message>
    <message>
        <source>Нет фишек</source>
        <translation>No chips</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Выигрыш</source>
        <translation>Win</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Дельцарь</source>
        <translation>Dealtsar</translation>
    </message>
    <message>
        <source>Все экраны в одном окне</source>
        <translation>All screens in one window</translation>
    </message>
</context>
<context>
    <name>money</name>
    <message>
        <source>%1$</source>
        <translation>$%1</translation>
    </message>
</context>
<context>
    <name>new_game</name>
    <message>
        <source>Легко</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>Нормально</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Трудно</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>Безымянный Игрок</source>
        <translation>Nameless Player</translation>
    </message>
</context>
<context>
    <name>not_a_file</name>
    <message>
        <source>это каталог, а не файл</source>
        <translation>this is a folder, not a file</translation>
    </message>
    <message>
        <source>это канал, а не файл</source>
        <translation>this is a pipe, not a file</translation>
    </message>
    <message>
        <source>это устройство, а не файл</source>
        <translation>this is a device, not a file</translation>
    </message>
    <message>
        <source>это сокет, а не файл</source>
        <translation>this is a socket, not a file</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>this is not a regular file</translation>
    </message>
</context>
<context>
    <name>payvhod</name>
    <message>
        <source>Вход в казино</source>
        <translation>Casino entrance</translation>
    </message>
    <message>
        <source>Заплатить</source>
        <translation>Pay</translation>
    </message>
    <message>
        <source>Натравить охрану</source>
        <translation>Send in the guards</translation>
    </message>
    <message>
        <source>Уйти</source>
        <translation>Leave</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No luck</translation>
    </message>
    <message>
        <source>У вас нет охраны</source>
        <translation>You have no guards</translation>
    </message>
    <message>
        <source>Заплатите за вход %1</source>
        <translation>Pay %1 to get in</translation>
    </message>
    <message>
        <source>У вас нет %1</source>
        <translation>You don&apos;t have %1</translation>
    </message>
</context>
<context>
    <name>player_name</name>
    <message>
        <source>«%1» %2</source>
        <translation>“%1” %2</translation>
    </message>
</context>
<context>
    <name>property_deals</name>
    <message>
        <source>Уже есть</source>
        <translation>Got one</translation>
    </message>
    <message>
        <source>Нет наличных</source>
        <translation>No cash</translation>
    </message>
    <message>
        <source>Нет денег</source>
        <translation>No money</translation>
    </message>
    <message>
        <source>Нет рабочих</source>
        <translation>No workers</translation>
    </message>
    <message>
        <source>Нельзя</source>
        <translation>Not allowed</translation>
    </message>
</context>
<context>
    <name>report</name>
    <message>
        <source>Итоги сезона:</source>
        <translation>Season results</translation>
    </message>
    <message>
        <source>Итоги сезона: %1 %2</source>
        <translation>Season results: %1 %2</translation>
    </message>
    <message>
        <source>Деньги за сезон</source>
        <translation>The season&apos;s money</translation>
    </message>
</context>
<context>
    <name>save_file</name>
    <message>
        <source>строка %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
</context>
<context>
    <name>save_format</name>
    <message>
        <source>здесь должно стоять целое число</source>
        <translation>a whole number was expected here</translation>
    </message>
    <message>
        <source>число вне пределов от %1 до %2</source>
        <translation>the number is not between %1 and %2</translation>
    </message>
    <message>
        <source>в тексте есть управляющие символы</source>
        <translation>the text holds control characters</translation>
    </message>
    <message>
        <source>здесь должно стоять True или False</source>
        <translation>True or False was expected here</translation>
    </message>
    <message>
        <source>файл слишком велик для записанной игры</source>
        <translation>the file is too large for a saved game</translation>
    </message>
    <message>
        <source>строки нет: файл кончается раньше 166-й строки</source>
        <translation>line missing: the file ends before line 166</translation>
    </message>
    <message>
        <source>строка оборвана: нет конца строки, а значение неполное</source>
        <translation>line cut short: no line end, and the value is incomplete</translation>
    </message>
    <message>
        <source>лишняя строка: в записанной игре ровно 166 строк</source>
        <translation>extra line: a saved game has exactly 166 lines</translation>
    </message>
</context>
<context>
    <name>save_pane</name>
    <message>
        <source>Игра в файле</source>
        <translation>The game in the file</translation>
    </message>
    <message>
        <source>Игрок</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Возраст</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>Сложность</source>
        <translation>Difficulty</translation>
    </message>
    <message>
        <source>Сезон</source>
        <translation>Season</translation>
    </message>
    <message>
        <source>Состояние</source>
        <translation>Fortune</translation>
    </message>
    <message>
        <source>Чистый капитал</source>
        <translation>Net worth</translation>
    </message>
    <message>
        <source>Записана</source>
        <translation>Written</translation>
    </message>
    <message>
        <source>Такого файла ещё нет: игра запишется в новый файл</source>
        <translation>No such file yet: the game goes into a new file</translation>
    </message>
    <message>
        <source>Файла %1 нет в папке %2</source>
        <translation>The folder %2 holds no file %1</translation>
    </message>
    <message>
        <source>Это не записанная игра: %1</source>
        <translation>This is no saved game: %1</translation>
    </message>
    <message>
        <source>Запись заменит эту игру</source>
        <translation>Saving replaces this game</translation>
    </message>
    <message>
        <source>Автосохранение: загрузка продолжит ту же игру</source>
        <translation>An autosave: loading it goes on with the same game</translation>
    </message>
</context>
<context>
    <name>savegame</name>
    <message>
        <source>Введите имя записываемой игры</source>
        <translation>Enter a name for the game to save</translation>
    </message>
    <message>
        <source>Нет имени</source>
        <translation>No name</translation>
    </message>
    <message>
        <source>Выберите имя ранее записанной игры из списка</source>
        <translation>Pick a saved game from the list</translation>
    </message>
    <message>
        <source>Выберите имя игры</source>
        <translation>Pick a game</translation>
    </message>
    <message>
        <source>Ошибка чтения</source>
        <translation>Read error</translation>
    </message>
    <message>
        <source>Соранить игру</source>
        <translation>Save game</translation>
    </message>
    <message>
        <source>Введите имя файла:</source>
        <translation>Enter a file name:</translation>
    </message>
    <message>
        <source>Выбирете файл игры из списка:</source>
        <translation>Pick a saved game from the list:</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Загрузить</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Выйти</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Не удалось прочитать диск %1 (%2)</source>
        <translation>Could not read the drive %1 (%2)</translation>
    </message>
    <message>
        <source>Не удалось прочитать папку %1 (%2)</source>
        <translation>Could not read the folder %1 (%2)</translation>
    </message>
    <message>
        <source>Соранить игру</source>
        <comment>load</comment>
        <translation>Load game</translation>
    </message>
</context>
<context>
    <name>season_names</name>
    <message>
        <source>Весна</source>
        <translation>Spring</translation>
    </message>
    <message>
        <source>Лето</source>
        <translation>Summer</translation>
    </message>
    <message>
        <source>Осень</source>
        <translation>Autumn</translation>
    </message>
    <message>
        <source>Зима</source>
        <translation>Winter</translation>
    </message>
</context>
<context>
    <name>sloznostigri</name>
    <message>
        <source>Сложность игры</source>
        <translation>Difficulty</translation>
    </message>
    <message>
        <source>Легко</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>Средне</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Трудно</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>Играть</source>
        <translation>Play</translation>
    </message>
</context>
<context>
    <name>social_ladder</name>
    <message>
        <source>Нужно купить мотоцикл, машину и квартиру, виллу, самолёт и замок</source>
        <translation>You need a motorbike, a car, a flat, a villa, a plane and a palace</translation>
    </message>
    <message>
        <source>Нужно купить мотоцикл, машину, квартиру, виллу и самолёт</source>
        <translation>You need a motorbike, a car, a flat, a villa and a plane</translation>
    </message>
    <message>
        <source>Нужно купить мотоцикл, машину и квартиру</source>
        <translation>You need a motorbike, a car and a flat</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Повышение</source>
        <translation>Promotion</translation>
    </message>
    <message>
        <source>Служебная лестница</source>
        <translation>Career ladder</translation>
    </message>
    <message>
        <source>Ваша норма: %1</source>
        <translation>Your limit: $%1</translation>
    </message>
    <message>
        <source>Норма кредита</source>
        <translation>Credit limit</translation>
    </message>
    <message>
        <source>Вы уже ДЕЛЬЦАРЬ</source>
        <translation>You&apos;re a DEALTSAR already</translation>
    </message>
    <message>
        <source>Предел</source>
        <translation>Top rank</translation>
    </message>
    <message>
        <source>Ждёмс</source>
        <translation>Hang on</translation>
    </message>
    <message numerus="yes">
        <source>Перерыв в избирательстве 4 года, вам осталось ждать: %n</source>
        <translation>
            <numerusform>The election committee sits every 4 years: %n more year to wait</numerusform>
            <numerusform>The election committee sits every 4 years: %n more years to wait</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>sparkline_view</name>
    <message>
        <source>График состояния появится после первого сезона</source>
        <translation>The fortune chart appears after the first season</translation>
    </message>
</context>
<context>
    <name>staff_deals</name>
    <message>
        <source>Нельзя</source>
        <translation>Not allowed</translation>
    </message>
    <message>
        <source>Нет денег</source>
        <translation>No money</translation>
    </message>
    <message>
        <source>Зачем вам столько?</source>
        <translation>Whatever do you need so many for?</translation>
    </message>
    <message>
        <source>Зачем?</source>
        <translation>Why?</translation>
    </message>
    <message>
        <source>Нет наличных</source>
        <translation>No cash</translation>
    </message>
    <message>
        <source>У вас нет рабочих</source>
        <translation>You have no workers</translation>
    </message>
    <message>
        <source>Нет рботников</source>
        <translation>No workers</translation>
    </message>
</context>
<context>
    <name>startup</name>
    <message>
        <source>Автосохранённых игр нет: начата новая игра</source>
        <translation>There are no autosaved games, so a new game has begun</translation>
    </message>
    <message>
        <source>deltsar: игре нужен графический рабочий стол; запустите её в сеансе X11 или Wayland (там заданы переменные DISPLAY или WAYLAND_DISPLAY)</source>
        <translation>deltsar: the game needs a graphical desktop; start it in an X11 or Wayland session (where DISPLAY or WAYLAND_DISPLAY is set)</translation>
    </message>
    <message>
        <source>Сколько вам лет?</source>
        <translation>How old are you?</translation>
    </message>
    <message>
        <source>Возраст</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>Введите имя</source>
        <translation>Enter your name</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>В сохранённой игре вместо этих знаков будет «?»: %1</source>
        <translation>A saved game will show “?” in place of these characters: %1</translation>
    </message>
    <message>
        <source>Меньше 14-и лет ставить нельзя</source>
        <translation>You must be at least 14</translation>
    </message>
    <message>
        <source>Нельзя</source>
        <translation>Not allowed</translation>
    </message>
    <message>
        <source>Папка автосохранений %1 не прочитана (%2): начата новая игра</source>
        <translation>The autosave folder %1 could not be read (%2): a new game has begun</translation>
    </message>
</context>
<context>
    <name>statement</name>
    <message>
        <source>Наличные в начале сезона</source>
        <translation>Cash at season start</translation>
    </message>
    <message>
        <source>Происшествия и улица, всего</source>
        <translation>Accidents and street, total</translation>
    </message>
    <message>
        <source>Не разнесено по строкам</source>
        <translation>Unaccounted for</translation>
    </message>
    <message>
        <source>Наличные в конце сезона</source>
        <translation>Cash at season end</translation>
    </message>
    <message>
        <source>Вклад в начале сезона</source>
        <translation>Deposit at season start</translation>
    </message>
    <message>
        <source>Вклад в конце сезона</source>
        <translation>Deposit at season end</translation>
    </message>
    <message>
        <source>Кредит в начале сезона</source>
        <translation>Loan at season start</translation>
    </message>
    <message>
        <source>Кредит в конце сезона</source>
        <translation>Loan at season end</translation>
    </message>
</context>
<context>
    <name>street_incidents</name>
    <message>
        <source>Вас неплохо побили, уровень здоровья уменьштлся (Здоровье:-1)</source>
        <translation>You took quite a beating and your health went down (Health: -1)</translation>
    </message>
    <message>
        <source>Драка</source>
        <translation>Fight</translation>
    </message>
    <message>
        <source>Вас круто побили (Здоровье:-2)</source>
        <translation>You got badly beaten up (Health: -2)</translation>
    </message>
    <message>
        <source>Какой-то мальчишка выхватил у вас бумажник и смотался (Наличные:-3000)</source>
        <translation>Some kid snatched your wallet and ran off (Cash: -$3,000)</translation>
    </message>
    <message>
        <source>Украли деньги</source>
        <translation>Money stolen</translation>
    </message>
    <message>
        <source>Какой-то мальчишка выхватил у вас портфель и смотался (Наличные:-5000)</source>
        <translation>Some kid snatched your briefcase and ran off (Cash: -$5,000)</translation>
    </message>
    <message>
        <source>Вас ограбили (Наличные:-7000)</source>
        <translation>You&apos;ve been mugged (Cash: -$7,000)</translation>
    </message>
    <message>
        <source>Вас подвело здоровье</source>
        <translation>Your health let you down</translation>
    </message>
    <message>
        <source>Смерть</source>
        <translation>Death</translation>
    </message>
</context>
<context>
    <name>summary</name>
    <message>
        <source>Смерть от старости</source>
        <translation>Died of old age</translation>
    </message>
    <message>
        <source>Подвело здоровье</source>
        <translation>Health gave out</translation>
    </message>
    <message>
        <source>Несчастный случай</source>
        <translation>Accident</translation>
    </message>
    <message>
        <source>Банкротство</source>
        <translation>Bankruptcy</translation>
    </message>
    <message>
        <source>Победа</source>
        <translation>Victory</translation>
    </message>
    <message>
        <source>Выход из игры</source>
        <translation>Quit the game</translation>
    </message>
    <message>
        <source>Средне</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Трудно</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>Легко</source>
        <translation>Easy</translation>
    </message>
</context>
<context>
    <name>verdict</name>
    <message>
        <source>Ваш врач, судя по состоянию Вашего здоровья, а оно ну ОЧЕНЬ плохое (-5) , заявляет, </source>
        <translation>Your doctor, judging by your health, which is REALLY bad (-5), says </translation>
    </message>
    <message>
        <source>Ваш врач, судя по состоянию Вашего здоровья, а оно очень плохое (-4) , заявляет, </source>
        <translation>Your doctor, judging by your health, which is very bad (-4), says </translation>
    </message>
    <message>
        <source>Ваш врач, судя по состоянию Вашего здоровья, а оно плохое (-3) , заявляет, </source>
        <translation>Your doctor, judging by your health, which is bad (-3), says </translation>
    </message>
    <message>
        <source>Ваш врач, судя по состоянию Вашего здоровья, а оно не идеальное (-2) , заявляет, </source>
        <translation>Your doctor, judging by your health, which is far from ideal (-2), says </translation>
    </message>
    <message>
        <source>Ваш врач, судя по состоянию Вашего здоровья, а оно ниже среднего (-1) , заявляет, </source>
        <translation>Your doctor, judging by your health, which is below par (-1), says </translation>
    </message>
    <message>
        <source>Ваш врач, судя по состоянию Вашего здоровья, а оно нормальное (0) , заявляет, </source>
        <translation>Your doctor, judging by your health, which is normal (0), says </translation>
    </message>
    <message>
        <source>Ваш врач, судя по состоянию Вашего здоровья, а оно неплохое (1) , заявляет, </source>
        <translation>Your doctor, judging by your health, which is not bad (1), says </translation>
    </message>
    <message>
        <source>Ваш врач, судя по состоянию Вашего здоровья, а оно хорошее (2) , заявляет, </source>
        <translation>Your doctor, judging by your health, which is good (2), says </translation>
    </message>
    <message>
        <source>Ваш врач, судя по состоянию Вашего здоровья, а оно отличное (3) , заявляет, </source>
        <translation>Your doctor, judging by your health, which is excellent (3), says </translation>
    </message>
    <message>
        <source>Ваш врач, судя по состоянию Вашего здоровья, а оно великолепное (4) , заявляет, </source>
        <translation>Your doctor, judging by your health, which is superb (4), says </translation>
    </message>
    <message>
        <source>Ваш врач, судя по состоянию Вашего здоровья, а оно ну ОЧЕНЬ хорошее (5) , заявляет, </source>
        <translation>Your doctor, judging by your health, which is REALLY good (5), says </translation>
    </message>
    <message>
        <source>что Вы больше %1 не проживёте</source>
        <translation>that you won&apos;t live past %1.</translation>
    </message>
</context>
<context>
    <name>zalslavy</name>
    <message>
        <source>№</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Сезонов</source>
        <translation>Seasons</translation>
    </message>
    <message>
        <source>Чем кончилась</source>
        <translation>How it ended</translation>
    </message>
    <message>
        <source>Состояние</source>
        <translation>Fortune</translation>
    </message>
    <message>
        <source>Положение</source>
        <translation>Standing</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Зал славы</source>
        <translation>Hall of Fame</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Здесь пока никого нет.</source>
        <translation>Nobody here yet.</translation>
    </message>
    <message>
        <source>► ваша игра: %1-е место.</source>
        <translation>► your game: No. %1.</translation>
    </message>
    <message>
        <source>Испорченный файл зала славы отложен: %1</source>
        <translation>A damaged Hall of Fame file was set aside: %1</translation>
    </message>
    <message>
        <source>%1 (чит-код)</source>
        <translation>%1 (cheat code)</translation>
    </message>
</context>
<context>
    <name>zdorov</name>
    <message>
        <source>Здоровье</source>
        <translation>Health</translation>
    </message>
</context>
</TS>
